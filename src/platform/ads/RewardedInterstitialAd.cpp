/*
 * Keeps the earned-reward callback from Show until the network delivers a reward, and turns most
 * other deliveries into events. Show and the reward run on different threads, so a mutex guards
 * the callback.
 */
#include "platform/ads/RewardedInterstitialAd.h"

#include <utility>

namespace platform {

RewardedInterstitialAd::RewardedInterstitialAd(std::string unitId)
    : AdObject(AdFormat::RewardedInterstitial, std::move(unitId)) {}

void RewardedInterstitialAd::Show(std::function<void(Reward)> onEarned) {
  {
    // Stored before the request goes out, so a reward cannot arrive ahead of its callback.
    std::lock_guard lock(mutex_);
    onEarned_ = std::move(onEarned);
  }
  RequestShow();
}

void RewardedInterstitialAd::Destroy() { MarkDestroyed(); }

std::function<void(Reward)> RewardedInterstitialAd::TakeEarnedCallback() {
  std::lock_guard lock(mutex_);
  // Leaves an empty function behind, so a second reward from one show pays nothing.
  return std::exchange(onEarned_, {});
}

}  // namespace platform

namespace platform {

void RewardedInterstitialAd::DeliverLoaded() { SetLoaded(true); }

void RewardedInterstitialAd::DeliverOpened() {
  SetLoaded(false);
  OnAdDidPresentFullScreenContent.Raise();
}

void RewardedInterstitialAd::DeliverFailedToShow(const AdError& error) {
  OnAdFailedToPresentFullScreenContent.Raise(error);
}

void RewardedInterstitialAd::DeliverClosed() { OnAdDidDismissFullScreenContent.Raise(); }

void RewardedInterstitialAd::DeliverReward(const Reward& reward) {
  // Runs after the lock is released, so the callback may call Show again.
  if (auto onEarned = TakeEarnedCallback()) onEarned(reward);
}

void RewardedInterstitialAd::DeliverPaid(const AdValue& value) { OnPaidEvent.Raise(value); }

}  // namespace platform
