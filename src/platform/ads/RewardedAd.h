#pragma once
// A full-screen rewarded video for one ad unit. Like the interstitial, plus a
// failed-to-show event and the user-earned-reward event that pays the player.

#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdObject.h"
#include "platform/ads/AdRequest.h"

namespace platform {

class RewardedAd : public AdObject {
 public:
  explicit RewardedAd(std::string unitId);

  // Events, raised by the network on its thread.
  AdEvent<> OnAdLoaded;
  AdEvent<AdError> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<AdError> OnAdFailedToShow;
  AdEvent<Reward> OnUserEarnedReward;
  AdEvent<> OnAdClosed;

  // Network side.
  void DeliverLoaded() override;
  void DeliverFailedToLoad(const AdError& error) override;
  void DeliverOpened() override;
  void DeliverClosed() override;
  void DeliverFailedToShow(const AdError& error) override;
  void DeliverReward(const Reward& reward) override;

  // Game side: main thread.
  void LoadAd(const AdRequest& request);
  void Show();
};

}  // namespace platform
