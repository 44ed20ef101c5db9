/*
 * Keeps at most one app-open ad and moves it through load, show and reload. LoadAd stores a
 * successful result through OnLoaded with its arrival time; ShowAdIfAvailable takes it while it is
 * fresh, attaches the show handlers and presents it. Dismissal or a failed presentation drops the
 * ad and requests the next one, while a failed load is only logged. The lock covers the state
 * shared with the SDK's thread and is released before calls into the SDK.
 */
#include "ads/AppOpenAdManager.h"

#include <optional>
#include <utility>

#include "platform/ads/AppOpenAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Debug.h"
#include "platform/device/Application.h"

namespace game {
namespace {

constexpr std::chrono::hours kFreshFor{4};

// A function-local static is built on first use, and holding a pointer lets ResetForTests empty it
// so that the next Instance call makes a new manager.
std::unique_ptr<AppOpenAdManager>& Slot() {
  static std::unique_ptr<AppOpenAdManager> slot;
  return slot;
}

}  // namespace

AppOpenAdManager::AppOpenAdManager() : AD_UNIT_ID(platform::Application::Setting("ads.app_open")) {}

AppOpenAdManager& AppOpenAdManager::Instance() {
  std::unique_ptr<AppOpenAdManager>& slot = Slot();
  // The constructor is private, so std::make_unique could not reach it.
  if (!slot) slot.reset(new AppOpenAdManager());
  return *slot;
}

void AppOpenAdManager::ResetForTests() { Slot().reset(); }

void AppOpenAdManager::SetClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

// Reads clock_ without locking, so callers must already hold mutex_; locking again here would
// deadlock, as std::mutex is not recursive.
std::chrono::system_clock::time_point AppOpenAdManager::Now() const {
  return clock_ ? clock_() : std::chrono::system_clock::now();
}

bool AppOpenAdManager::IsAdAvailable() const {
  std::lock_guard lock(mutex_);
  // The limit itself is stale: an ad loaded at 10:00 is available at 13:59 but not at 14:00.
  return ad_ != nullptr && Now() - loadTime_ < kFreshFor;
}

bool AppOpenAdManager::isShowingAd() const {
  std::lock_guard lock(mutex_);
  return isShowingAd_;
}

void AppOpenAdManager::LoadAd() {
  platform::MobileAds::LoadAppOpen(
      AD_UNIT_ID, platform::ScreenOrientation::LandscapeLeft, platform::AdRequest{},
      [this](std::shared_ptr<platform::AppOpenAd> ad, std::optional<platform::AdError> error) {
        if (error) {
          platform::Debug::Log("Failed to load the ad. (reason: " + error->message + ")");
          return;
        }
        if (ad) OnLoaded(std::move(ad));
      });
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<platform::AppOpenAd> ad) {
  std::lock_guard lock(mutex_);
  ad_ = std::move(ad);
  // Age counts from arrival, not from the request.
  loadTime_ = Now();
}

void AppOpenAdManager::ShowAdIfAvailable() {
  std::shared_ptr<platform::AppOpenAd> ad;
  {
    std::lock_guard lock(mutex_);
    // Repeats the test of IsAdAvailable rather than calling it, because that method takes the same
    // mutex.
    if (ad_ == nullptr || Now() - loadTime_ >= kFreshFor || isShowingAd_) return;
    // This copy keeps the ad alive through Show even if a handler resets ad_ meanwhile.
    ad = ad_;
  }
  // An ad is shown once; its handlers go on it here, for that one show.
  ad->OnAdDidDismissFullScreenContent.Add([this] { HandleAdDidDismissFullScreenContent(); });
  ad->OnAdFailedToPresentFullScreenContent.Add(
      [this](const platform::AdError& error) { HandleAdFailedToPresentFullScreenContent(error); });
  ad->OnAdDidPresentFullScreenContent.Add([this] { HandleAdDidPresentFullScreenContent(); });
  ad->OnAdDidRecordImpression.Add([this] { HandleAdDidRecordImpression(); });
  ad->OnPaidEvent.Add([this](const platform::AdValue& value) { HandlePaidEvent(value); });
  ad->Show();
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent() {
  platform::Debug::Log("Displayed app open ad");
  std::lock_guard lock(mutex_);
  isShowingAd_ = true;
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
  platform::Debug::Log("Closed app open ad");
  {
    // The inner scope frees the mutex before LoadAd, whose callback needs it in OnLoaded.
    std::lock_guard lock(mutex_);
    ad_.reset();
    isShowingAd_ = false;
  }
  LoadAd();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const platform::AdError& error) {
  platform::Debug::Log("Failed to present the ad (reason: " + error.message + ")");
  {
    std::lock_guard lock(mutex_);
    ad_.reset();
  }
  LoadAd();
}

void AppOpenAdManager::HandleAdDidRecordImpression() { platform::Debug::Log("Recorded ad impression"); }

void AppOpenAdManager::HandlePaidEvent(const platform::AdValue& value) {
  platform::Debug::Log("Received paid event. (currency: " + value.currencyCode + ", value: " +
                       std::to_string(value.value));
}

}  // namespace game
