/*
 * Game calls become requests on the AdObject base, and network deliveries set the loaded flag
 * before raising their event, so handlers see the new state.
 */
#include "platform/ads/InterstitialAd.h"

#include <utility>

namespace platform {

InterstitialAd::InterstitialAd(std::string unitId) : AdObject(AdFormat::Interstitial, std::move(unitId)) {}

void InterstitialAd::LoadAd(const AdRequest& /*request*/) { RequestLoad(); }

void InterstitialAd::Show() {
  if (!IsLoaded()) return;
  RequestShow();
}

void InterstitialAd::Destroy() { MarkDestroyed(); }

}  // namespace platform

namespace platform {

void InterstitialAd::DeliverLoaded() {
  SetLoaded(true);
  OnAdLoaded.Raise();
}

void InterstitialAd::DeliverFailedToLoad(const AdError& error) {
  SetLoaded(false);
  OnAdFailedToLoad.Raise(error);
}

void InterstitialAd::DeliverOpened() {
  // An opened ad is spent: Show does nothing until another load is delivered.
  SetLoaded(false);
  OnAdOpening.Raise();
}

void InterstitialAd::DeliverClosed() { OnAdClosed.Raise(); }

}  // namespace platform
