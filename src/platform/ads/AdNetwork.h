#pragma once
// The contract an ad network fulfils behind the ads SDK calls. The game never
// calls a network directly: it goes through MobileAds and the ad objects, which
// forward here. A network answers on a thread of its choosing by raising the
// objects' events (and setting their loaded flag) or by running the callbacks.
// Two networks exist: the sandbox (its own worker thread, settings-driven) and
// the scripted one of the tests.

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AppOpenAd.h"
#include "platform/ads/RewardedInterstitialAd.h"

namespace platform {

class AdObject;

using InitializationCallback = std::function<void(const InitializationStatus&)>;

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // Start-up: calls `onComplete` once with every adapter's state.
  virtual void Initialize(InitializationCallback onComplete) = 0;

  // A banner, interstitial or rewarded object asks for an ad.
  virtual void Load(std::shared_ptr<AdObject> ad) = 0;
  // A loaded full-screen object asks to be shown; it stays until the player closes it.
  virtual void Show(std::shared_ptr<AdObject> ad) = 0;

  // Formats whose object the network creates when the ad arrives.
  virtual void LoadRewardedInterstitial(const std::string& unitId, RewardedInterstitialLoadCallback onLoaded) = 0;
  virtual void LoadAppOpen(const std::string& unitId, ScreenOrientation orientation, AppOpenLoadCallback onLoaded) = 0;
};

}  // namespace platform
