#pragma once
// A full-screen ad for one ad unit (the interstitial and the interstitial
// video). The game loads and shows it; the network fills it, opens it and
// closes it when the player does, raising the events on its own thread.

#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdObject.h"
#include "platform/ads/AdRequest.h"

namespace platform {

class InterstitialAd : public AdObject {
 public:
  explicit InterstitialAd(std::string unitId);

  // Events, raised by the network on its thread.
  AdEvent<> OnAdLoaded;
  AdEvent<AdError> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;

  // Network side.
  void DeliverLoaded() override;
  void DeliverFailedToLoad(const AdError& error) override;
  void DeliverOpened() override;
  void DeliverClosed() override;

  // Game side: main thread.
  void LoadAd(const AdRequest& request);
  void Show();
  void Destroy();
};

}  // namespace platform
