/*
 * Maps the network's deliveries onto the app-open events and the game's calls onto the shared
 * request and destroy steps. Arrival raises no event here and just sets the loaded flag.
 */
#include "platform/ads/AppOpenAd.h"

#include <utility>

namespace platform {

AppOpenAd::AppOpenAd(std::string unitId) : AdObject(AdFormat::AppOpen, std::move(unitId)) {}

void AppOpenAd::Show() { RequestShow(); }

void AppOpenAd::Destroy() { MarkDestroyed(); }

}  // namespace platform

namespace platform {

void AppOpenAd::DeliverLoaded() { SetLoaded(true); }

void AppOpenAd::DeliverOpened() {
  // Cleared before the event is raised, so a handler that asks IsLoaded already sees the ad as
  // used.
  SetLoaded(false);
  OnAdDidPresentFullScreenContent.Raise();
}

void AppOpenAd::DeliverFailedToShow(const AdError& error) { OnAdFailedToPresentFullScreenContent.Raise(error); }

void AppOpenAd::DeliverClosed() { OnAdDidDismissFullScreenContent.Raise(); }

void AppOpenAd::DeliverImpression() { OnAdDidRecordImpression.Raise(); }

void AppOpenAd::DeliverPaid(const AdValue& value) { OnPaidEvent.Raise(value); }

}  // namespace platform
