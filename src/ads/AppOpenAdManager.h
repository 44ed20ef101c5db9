#pragma once
// Loads one app-open ad and shows it when the game comes back to the
// foreground, if it is less than four hours old and none is on screen. Not a
// component: one instance per process, made on first use. The SDK's load
// result and show events arrive on its own thread, so the three fields they
// share with the foreground check sit behind one lock.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace platform {
class AppOpenAd;
struct AdError;
struct AdValue;
}  // namespace platform

namespace game {

class AppOpenAdManager {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // The one instance, made if there is none yet.
  static AppOpenAdManager& Instance();

  // The ad unit; read from the settings ("ads.app_open") when the instance is made.
  std::string AD_UNIT_ID;

  // An ad is held and less than four hours old.
  bool IsAdAvailable() const;
  bool isShowingAd() const;
  void LoadAd();
  void ShowAdIfAvailable();

  // The SDK's show events; any thread.
  void HandleAdDidPresentFullScreenContent();
  void HandleAdDidDismissFullScreenContent();
  void HandleAdFailedToPresentFullScreenContent(const platform::AdError& error);
  void HandleAdDidRecordImpression();
  void HandlePaidEvent(const platform::AdValue& value);

  // Tests: the UTC clock, and a fresh instance.
  void SetClock(Clock clock);
  static void ResetForTests();

 private:
  AppOpenAdManager();
  void OnLoaded(std::shared_ptr<platform::AppOpenAd> ad);
  std::chrono::system_clock::time_point Now() const;

  mutable std::mutex mutex_;
  std::shared_ptr<platform::AppOpenAd> ad_;
  std::chrono::system_clock::time_point loadTime_{};
  bool isShowingAd_ = false;
  Clock clock_;
};

}  // namespace game
