#include "platform/ads/RewardedAd.h"

#include <utility>

namespace platform {

RewardedAd::RewardedAd(std::string unitId) : AdObject(AdFormat::Rewarded, std::move(unitId)) {}

void RewardedAd::LoadAd(const AdRequest& /*request*/) { RequestLoad(); }

// A show of an object without an ad reaches the network, which reports it as
// failed to show, as a real network would.
void RewardedAd::Show() { RequestShow(); }

}  // namespace platform

namespace platform {

void RewardedAd::DeliverLoaded() {
  SetLoaded(true);
  OnAdLoaded.Raise();
}

void RewardedAd::DeliverFailedToLoad(const AdError& error) {
  SetLoaded(false);
  OnAdFailedToLoad.Raise(error);
}

void RewardedAd::DeliverOpened() {
  SetLoaded(false);
  OnAdOpening.Raise();
}

void RewardedAd::DeliverClosed() { OnAdClosed.Raise(); }

}  // namespace platform

namespace platform {

void RewardedAd::DeliverFailedToShow(const AdError& error) {
  SetLoaded(false);
  OnAdFailedToShow.Raise(error);
}

void RewardedAd::DeliverReward(const Reward& reward) { OnUserEarnedReward.Raise(reward); }

}  // namespace platform
