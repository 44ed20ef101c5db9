/*
 * Stores the ads and callbacks the game hands over and answers them when the test says so. An
 * answer takes its entry out of the shared state under the mutex and delivers it after the lock is
 * released, so a handler may call straight back into the network without a deadlock. Ordinary
 * loads stay in a list and are flagged once answered, while rewarded interstitial and app open
 * loads wait in queues and are popped. Show sets the one current ad, which Open and Reward leave
 * in place and Close and FailToShow clear.
 */
#include "support/ScriptedAdNetwork.h"

#include <algorithm>
#include <utility>

#include "platform/ads/AppOpenAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedInterstitialAd.h"

namespace testsupport {

using platform::AdError;
using platform::AdObject;

ScriptedAdNetwork::ScriptedAdNetwork(platform::MainThreadQueue& queue) { platform::MobileAds::Install(this, &queue); }

ScriptedAdNetwork::~ScriptedAdNetwork() { platform::MobileAds::Uninstall(); }

void ScriptedAdNetwork::Initialize(platform::InitializationCallback onComplete) {
  std::lock_guard lock(mutex_);
  // A second request replaces a callback that is still waiting.
  initialization_ = std::move(onComplete);
}

void ScriptedAdNetwork::Load(std::shared_ptr<AdObject> ad) {
  std::lock_guard lock(mutex_);
  // Requests are never removed, so the counts and unit lists include answered ones.
  requests_.push_back({std::move(ad), false});
}

void ScriptedAdNetwork::Show(std::shared_ptr<AdObject> ad) {
  std::lock_guard lock(mutex_);
  // Showing another ad before a close replaces the current one, and the count still goes up.
  showing_ = std::move(ad);
  ++showCount_;
}

void ScriptedAdNetwork::LoadRewardedInterstitial(const std::string& unitId,
                                                 platform::RewardedInterstitialLoadCallback onLoaded) {
  std::lock_guard lock(mutex_);
  riUnit_ = unitId;
  riLoads_.push_back(std::move(onLoaded));
  ++riRequests_;
}

void ScriptedAdNetwork::LoadAppOpen(const std::string& unitId, platform::ScreenOrientation /*orientation*/,
                                    platform::AppOpenLoadCallback onLoaded) {
  std::lock_guard lock(mutex_);
  // The unit id travels with its callback, so each ad created later gets the id it was asked for
  // with.
  appOpenLoads_.emplace_back(unitId, std::move(onLoaded));
  ++appOpenRequests_;
}

platform::InitializationStatus ScriptedAdNetwork::DefaultStatus() {
  return {{"com.sandbox.MobileAds", {platform::AdapterState::Ready, "Ready"}}};
}

bool ScriptedAdNetwork::CompleteInitialization(const platform::InitializationStatus& status) {
  std::optional<platform::InitializationCallback> callback;
  {
    std::lock_guard lock(mutex_);
    // Empties the slot, so completing again returns false until the game asks anew.
    callback = std::exchange(initialization_, std::nullopt);
  }
  // The second check covers a request made with an empty callback.
  if (!callback || !*callback) return false;
  (*callback)(status);
  return true;
}

std::vector<std::string> ScriptedAdNetwork::RequestedUnits() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> units;
  for (const Request& request : requests_) units.push_back(request.ad->unitId());
  return units;
}

int ScriptedAdNetwork::RequestCount(const std::string& unitId) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                        [&](const Request& request) { return request.ad->unitId() == unitId; }));
}

bool ScriptedAdNetwork::HasPending(const std::string& unitId) const { return Pending(unitId) != nullptr; }

// Only looks: the same ad comes back until Fill or Fail takes it.
std::shared_ptr<AdObject> ScriptedAdNetwork::Pending(const std::string& unitId) const {
  std::lock_guard lock(mutex_);
  for (const Request& request : requests_) {
    if (!request.answered && request.ad->unitId() == unitId) return request.ad;
  }
  return nullptr;
}

std::shared_ptr<AdObject> ScriptedAdNetwork::TakePending(const std::string& unitId) {
  std::lock_guard lock(mutex_);
  for (Request& request : requests_) {
    if (request.answered || request.ad->unitId() != unitId) continue;
    // Flagged under the lock, so two threads cannot answer the same load. After two loads of one
    // unit, the first Fill answers the older, the second the newer, and a third returns false.
    request.answered = true;
    return request.ad;
  }
  return nullptr;
}

bool ScriptedAdNetwork::Fill(const std::string& unitId) {
  std::shared_ptr<AdObject> ad = TakePending(unitId);
  if (!ad) return false;
  ad->DeliverLoaded();
  return true;
}

bool ScriptedAdNetwork::Fail(const std::string& unitId, const std::string& error) {
  std::shared_ptr<AdObject> ad = TakePending(unitId);
  if (!ad) return false;
  // A failure uses up the request just as a fill does; a retry shows up as a new Load.
  ad->DeliverFailedToLoad(AdError{error});
  return true;
}

bool ScriptedAdNetwork::FillRewardedInterstitial() {
  platform::RewardedInterstitialLoadCallback callback;
  std::string unit;
  {
    std::lock_guard lock(mutex_);
    if (riLoads_.empty()) return false;
    callback = std::move(riLoads_.front());
    riLoads_.pop_front();
    unit = riUnit_;
  }
  auto ad = std::make_shared<platform::RewardedInterstitialAd>(unit);
  // The ad is told it has loaded before the callback receives it.
  ad->DeliverLoaded();
  callback(ad, std::nullopt);
  return true;
}

bool ScriptedAdNetwork::FailRewardedInterstitial(const std::string& error) {
  platform::RewardedInterstitialLoadCallback callback;
  {
    std::lock_guard lock(mutex_);
    if (riLoads_.empty()) return false;
    callback = std::move(riLoads_.front());
    riLoads_.pop_front();
  }
  // A failure passes no ad and an error, the reverse of a fill.
  callback(nullptr, AdError{error});
  return true;
}

bool ScriptedAdNetwork::FillAppOpen() {
  std::pair<std::string, platform::AppOpenLoadCallback> load;
  {
    std::lock_guard lock(mutex_);
    if (appOpenLoads_.empty()) return false;
    load = std::move(appOpenLoads_.front());
    appOpenLoads_.pop_front();
  }
  auto ad = std::make_shared<platform::AppOpenAd>(load.first);
  ad->DeliverLoaded();
  load.second(ad, std::nullopt);
  return true;
}

bool ScriptedAdNetwork::FailAppOpen(const std::string& error) {
  std::pair<std::string, platform::AppOpenLoadCallback> load;
  {
    std::lock_guard lock(mutex_);
    if (appOpenLoads_.empty()) return false;
    load = std::move(appOpenLoads_.front());
    appOpenLoads_.pop_front();
  }
  load.second(nullptr, AdError{error});
  return true;
}

int ScriptedAdNetwork::AppOpenRequests() const {
  // Counts every load asked for, not only those still waiting.
  std::lock_guard lock(mutex_);
  return appOpenRequests_;
}

int ScriptedAdNetwork::RewardedInterstitialRequests() const {
  std::lock_guard lock(mutex_);
  return riRequests_;
}

std::shared_ptr<AdObject> ScriptedAdNetwork::Showing() const {
  std::lock_guard lock(mutex_);
  // The returned pointer keeps the ad alive even after Close has cleared the slot.
  return showing_;
}

int ScriptedAdNetwork::ShowCount() const {
  std::lock_guard lock(mutex_);
  return showCount_;
}

bool ScriptedAdNetwork::Open() {
  std::shared_ptr<AdObject> ad = Showing();
  if (!ad) return false;
  ad->DeliverOpened();
  return true;
}

bool ScriptedAdNetwork::Reward() {
  std::shared_ptr<AdObject> ad = Showing();
  if (!ad) return false;
  // The ad stays current, so a test can still close it after the reward.
  ad->DeliverReward(platform::Reward{"coins", 1.0});
  return true;
}

bool ScriptedAdNetwork::FailToShow(const std::string& error) {
  std::shared_ptr<AdObject> ad;
  {
    std::lock_guard lock(mutex_);
    // Cleared before the event goes out, so an ad shown from inside the handler is not wiped
    // afterwards.
    ad = std::exchange(showing_, nullptr);
  }
  if (!ad) return false;
  ad->DeliverFailedToShow(AdError{error});
  return true;
}

bool ScriptedAdNetwork::Close() {
  std::shared_ptr<AdObject> ad;
  {
    std::lock_guard lock(mutex_);
    // Cleared first for the same reason as in FailToShow; a second Close returns false.
    ad = std::exchange(showing_, nullptr);
  }
  if (!ad) return false;
  ad->DeliverClosed();
  return true;
}

}  // namespace testsupport
