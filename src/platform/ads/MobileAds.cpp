/*
 * Forwards the game's ad calls to whichever network and queue are installed, held in two atomic
 * pointers. Each forwarding call loads its pointer once and tests that local copy, so an Uninstall
 * on another thread cannot turn it null halfway. Banner, interstitial and rewarded objects are
 * built here whether or not a network is installed.
 */
#include "platform/ads/MobileAds.h"

#include <atomic>
#include <utility>

#include "platform/core/MainThreadQueue.h"

namespace platform {
namespace {

// Not owned: Install stores bare addresses, so both objects must outlive their use here.
std::atomic<AdNetwork*> installedNetwork{nullptr};
std::atomic<MainThreadQueue*> installedQueue{nullptr};

AdEvent<AppState>& AppStateEvent() {
  // Built on first use, so a subscriber running during static initialisation still finds a live
  // event.
  static AdEvent<AppState> event;
  return event;
}

}  // namespace

void MobileAds::Install(AdNetwork* network, MainThreadQueue* queue) {
  installedNetwork.store(network);
  installedQueue.store(queue);
}

void MobileAds::Uninstall() { Install(nullptr, nullptr); }

AdNetwork* MobileAds::network() { return installedNetwork.load(); }

void MobileAds::Initialize(InitializationCallback onComplete) {
  // With no network installed the callback is dropped without being run, so start-up must not
  // depend on it.
  if (AdNetwork* network = installedNetwork.load()) network->Initialize(std::move(onComplete));
}

std::shared_ptr<BannerView> MobileAds::CreateBanner(const std::string& unitId, AdSize size, AdPosition position) {
  return std::make_shared<BannerView>(unitId, size, position);
}

std::shared_ptr<InterstitialAd> MobileAds::CreateInterstitial(const std::string& unitId) {
  return std::make_shared<InterstitialAd>(unitId);
}

std::shared_ptr<RewardedAd> MobileAds::CreateRewarded(const std::string& unitId) {
  return std::make_shared<RewardedAd>(unitId);
}

void MobileAds::LoadRewardedInterstitial(const std::string& unitId, const AdRequest& /*request*/,
                                         RewardedInterstitialLoadCallback onLoaded) {
  if (AdNetwork* network = installedNetwork.load()) network->LoadRewardedInterstitial(unitId, std::move(onLoaded));
}

void MobileAds::LoadAppOpen(const std::string& unitId, ScreenOrientation orientation, const AdRequest& /*request*/,
                            AppOpenLoadCallback onLoaded) {
  if (AdNetwork* network = installedNetwork.load()) network->LoadAppOpen(unitId, orientation, std::move(onLoaded));
}

void MobileAds::ExecuteInUpdate(std::function<void()> action) {
  if (MainThreadQueue* queue = installedQueue.load()) queue->Post(std::move(action));
}

AdEvent<AppState>& MobileAds::AppStateChanged() { return AppStateEvent(); }

void MobileAds::NotifyAppState(AppState state) { AppStateEvent().Raise(state); }

}  // namespace platform
