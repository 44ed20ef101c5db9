#pragma once
// A rewarded interstitial, handed to the game by the network's load callback
// once it has arrived. Shown with an earned-reward callback; its full-screen
// and paid events are raised on the network's thread.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdObject.h"
#include "platform/ads/AdRequest.h"

namespace platform {

class RewardedInterstitialAd : public AdObject {
 public:
  explicit RewardedInterstitialAd(std::string unitId);

  // Events, raised by the network on its thread.
  AdEvent<AdError> OnAdFailedToPresentFullScreenContent;
  AdEvent<> OnAdDidPresentFullScreenContent;
  AdEvent<> OnAdDidDismissFullScreenContent;
  AdEvent<AdValue> OnPaidEvent;

  // Network side.
  void DeliverLoaded() override;
  void DeliverOpened() override;
  void DeliverFailedToShow(const AdError& error) override;
  void DeliverClosed() override;
  void DeliverReward(const Reward& reward) override;
  void DeliverPaid(const AdValue& value) override;

  // Game side: main thread. `onEarned` runs (network thread) if the player earns it.
  void Show(std::function<void(Reward)> onEarned);
  void Destroy();

  // Network side: the callback the show was given; empty before a show.
  std::function<void(Reward)> TakeEarnedCallback();

 private:
  std::mutex mutex_;
  std::function<void(Reward)> onEarned_;
};

// Receives the loaded ad, or an error and no ad.
using RewardedInterstitialLoadCallback =
    std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;

}  // namespace platform
