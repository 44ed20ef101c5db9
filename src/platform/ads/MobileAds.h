#pragma once
// The ads SDK as the game calls it: start-up, the creation of ad objects, the
// two loads whose object arrives in a callback, the app-state notifier and the
// main-thread queue. The session (or a test) installs the network that answers
// and the queue that hands actions to the main thread; without them loads go
// nowhere and handed-in actions are dropped. Safe to call from any thread.

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"

namespace platform {

class MainThreadQueue;

class MobileAds {
 public:
  MobileAds() = delete;

  // Wiring: install before the first ad call; uninstall once the network's
  // thread has stopped. Either may be null.
  static void Install(AdNetwork* network, MainThreadQueue* queue);
  static void Uninstall();
  static AdNetwork* network();

  // Start-up; the callback runs on the network's thread.
  static void Initialize(InitializationCallback onComplete);

  // Ad objects.
  static std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position);
  static std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId);
  static std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId);
  static void LoadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                       RewardedInterstitialLoadCallback onLoaded);
  static void LoadAppOpen(const std::string& unitId, ScreenOrientation orientation, const AdRequest& request,
                          AppOpenLoadCallback onLoaded);

  // The main-thread queue: runs `action` on the main thread during a later frame.
  static void ExecuteInUpdate(std::function<void()> action);

  // The app-state notifier: raised when the app goes to the background or foreground.
  static AdEvent<AppState>& AppStateChanged();
  static void NotifyAppState(AppState state);
};

}  // namespace platform
