/*
 * Combines a banner's screen state with the loading kept by its base class. Show, Hide and
 * SetPosition just store atomics for readers on other threads and send the network nothing.
 * Visibility starts as true and is independent of loading.
 */
#include "platform/ads/BannerView.h"

#include <utility>

namespace platform {

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : AdObject(AdFormat::Banner, std::move(unitId)), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest& /*request*/) { RequestLoad(); }

void BannerView::Show() { visible_.store(true); }

void BannerView::Hide() { visible_.store(false); }

void BannerView::SetPosition(AdPosition position) { position_.store(position); }

void BannerView::Destroy() {
  // Hidden as well as marked, since MarkDestroyed leaves visibility untouched.
  visible_.store(false);
  MarkDestroyed();
}

}  // namespace platform

namespace platform {

void BannerView::DeliverLoaded() {
  // The flag changes before the event, so handlers see the new state.
  SetLoaded(true);
  OnBannerAdLoaded.Raise();
}

void BannerView::DeliverFailedToLoad(const AdError& error) {
  // A failed reload also clears the flag left by an earlier ad.
  SetLoaded(false);
  OnBannerAdLoadFailed.Raise(error);
}

void BannerView::DeliverOpened() { OnAdFullScreenContentOpened.Raise(); }

void BannerView::DeliverClosed() { OnAdFullScreenContentClosed.Raise(); }

void BannerView::DeliverPaid(const AdValue& value) { OnAdPaid.Raise(value); }

}  // namespace platform
