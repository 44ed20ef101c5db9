/*
 * Queues the answer to each request as a closure with a due time. Pump moves the due ones into a
 * batch, wakes the worker thread and blocks until the worker has run them. Whether a load fills is
 * decided when it is requested and only delivered later. One mutex guards the state both threads
 * use, and it is released while answers run so that their handlers can make new requests.
 */
#include "platform/ads/SandboxAdNetwork.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/ads/AppOpenAd.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/RewardedInterstitialAd.h"
#include "platform/core/Debug.h"
#include "platform/core/NumberText.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/UniformDraw.h"

namespace platform {
namespace {

constexpr const char* kNoFill = "Sandbox: no fill for this ad unit";

// Splits at the last '=', so a unit id may contain one itself: "a=b=0.5" gives unit "a=b" and rate
// 0.5. The outputs may already be written when a bad rate is refused, so read them only after
// true.
bool ParseRate(const std::string& entry, std::string& unit, double& rate) {
  const auto equals = entry.rfind('=');
  if (equals == std::string::npos || equals == 0) return false;
  unit = entry.substr(0, equals);
  const std::string text = entry.substr(equals + 1);
  const std::optional<double> parsed = NumberText::ToDouble(text);
  if (!parsed) return false;
  rate = *parsed;
  return rate >= 0.0 && rate <= 1.0;
}

// Longer than any ad network takes to answer.
constexpr double kLongestDelay = 600.0;

}  // namespace

SandboxAdNetwork::Config SandboxAdNetwork::Config::FromSettings(const Settings& settings) {
  Config config;
  config.delaySeconds = settings.GetDouble("ads.sandbox_delay", config.delaySeconds, 0.0, kLongestDelay);
  // The seed passes through a signed int, so a negative setting wraps: -1 becomes 4294967295.
  config.seed = static_cast<std::uint32_t>(settings.GetInt("ads.sandbox_seed", static_cast<int>(config.seed)));
  config.fillRate = settings.GetDouble("ads.sandbox_fill_rate", config.fillRate, 0.0, 1.0);
  config.notReadyAdapter = settings.GetString("ads.sandbox_not_ready_adapter");
  for (const std::string& entry : settings.GetStringList("ads.sandbox_unit_fill")) {
    std::string unit;
    double rate = 0.0;
    if (!ParseRate(entry, unit, rate)) {
      Debug::LogWarning("Settings: ads.sandbox_unit_fill expects \"UNIT=RATE\" with a rate from 0 to 1; skipped \"" +
                        entry + "\"");
      continue;
    }
    // A later entry for the same unit replaces an earlier one.
    config.unitFill[unit] = rate;
  }
  return config;
}

// The thread starts inside the initialiser list and uses the mutex, conditions and batch at once,
// so worker_ must stay the last member declared.
SandboxAdNetwork::SandboxAdNetwork(Config config)
    : config_(std::move(config)), random_(config_.seed), worker_([this] { WorkerLoop(); }) {}

SandboxAdNetwork::~SandboxAdNetwork() {
  {
    // Set under the mutex, so the worker cannot miss it between testing its condition and falling
    // asleep. A batch already handed over still runs; answers still in the schedule are dropped.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SandboxAdNetwork::Schedule(std::function<void()> answer) {
  std::lock_guard lock(mutex_);
  // Counts from the last Pump, not from the moment of the call: after a Pump at 2.0, a 0.5 delay
  // falls due at 2.5. The delay is the same for every job, so the queue stays in due order as long
  // as the clock does not run backwards.
  scheduled_.push_back({now_ + config_.delaySeconds, std::move(answer)});
}

// A forced outcome wins, the unit's own before its format's, and each is used up once. It takes no
// random draw, so the seeded sequence stays where it was.
bool SandboxAdNetwork::DecideFill(const std::string& unitId, AdFormat format) {
  std::lock_guard lock(mutex_);
  for (const std::string& key : {unitId, std::string(AdFormatName(format))}) {
    auto forced = forced_.find(key);
    if (forced == forced_.end() || forced->second.empty()) continue;
    const bool fill = forced->second.front();
    forced->second.pop_front();
    return fill;
  }
  const auto unit = config_.unitFill.find(unitId);
  const double rate = unit != config_.unitFill.end() ? unit->second : config_.fillRate;
  // Draws even when the rate is 0 or 1, so changing one unit's rate does not shift the draws other
  // requests get.
  return UniformDraw::UnitDouble(random_) < rate;
}

void SandboxAdNetwork::ForceNext(const std::string& unitOrFormat, bool fill) {
  std::lock_guard lock(mutex_);
  forced_[unitOrFormat].push_back(fill);
}

void SandboxAdNetwork::Initialize(InitializationCallback onComplete) {
  InitializationStatus status;
  status[kOwnAdapter] = {AdapterState::Ready, "Ready"};
  status[kMediationAdapter] = {AdapterState::Ready, "Ready"};
  // Written last, so naming one of the two adapters above overrides its Ready state.
  if (!config_.notReadyAdapter.empty()) status[config_.notReadyAdapter] = {AdapterState::NotReady, "Timeout"};
  Schedule([onComplete = std::move(onComplete), status] {
    if (onComplete) onComplete(status);
  });
}

void SandboxAdNetwork::Load(std::shared_ptr<AdObject> ad) {
  if (!ad) return;
  if (auto banner = std::dynamic_pointer_cast<BannerView>(ad)) {
    // This scope must end before DecideFill, which locks the same non-recursive mutex. Banners are
    // held weakly, so the list keeps none alive, and each banner load sweeps out the expired and
    // destroyed ones.
    std::lock_guard lock(mutex_);
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& weak) {
      auto held = weak.lock();
      return !held || held->IsDestroyed();
    });
    banners_.push_back(banner);
  }
  const bool fill = DecideFill(ad->unitId(), ad->format());
  Schedule([ad, fill] {
    // Tested at delivery because the game can destroy the ad during the delay; the closure's
    // shared pointer keeps the object itself valid until then.
    if (ad->IsDestroyed()) return;
    if (fill) {
      ad->DeliverLoaded();
    } else {
      ad->DeliverFailedToLoad(AdError{kNoFill});
    }
  });
}

void SandboxAdNetwork::Show(std::shared_ptr<AdObject> ad) {
  if (!ad) return;
  bool accepted = false;
  {
    std::lock_guard lock(mutex_);
    // The slot is claimed on request, not on opening, so a second Show during the delay is
    // refused.
    accepted = fullScreen_ == nullptr && ad->IsLoaded();
    if (accepted) fullScreen_ = ad;
  }
  Schedule([ad, accepted] {
    if (!accepted) {
      ad->DeliverFailedToShow(AdError{"Sandbox: the ad is not ready to be shown"});
      return;
    }
    ad->DeliverOpened();
    ad->DeliverImpression();
  });
}

bool SandboxAdNetwork::CloseFullScreen(bool skipped) {
  std::shared_ptr<AdObject> ad;
  {
    std::lock_guard lock(mutex_);
    // Emptying the slot at once makes a repeated close return false and lets another ad be shown.
    // The events follow one delay later, and because the queue keeps its order, an ad closed
    // before it opened still reports the opening first.
    ad = std::exchange(fullScreen_, nullptr);
  }
  if (!ad) return false;
  const bool pays = !skipped && (ad->format() == AdFormat::Rewarded || ad->format() == AdFormat::RewardedInterstitial);
  Schedule([ad, pays] {
    // Reward and close share one job, so the reward is delivered before the close.
    if (pays) ad->DeliverReward(Reward{"coins", 1.0});
    ad->DeliverClosed();
  });
  return true;
}

void SandboxAdNetwork::LoadRewardedInterstitial(const std::string& unitId, RewardedInterstitialLoadCallback onLoaded) {
  const bool fill = DecideFill(unitId, AdFormat::RewardedInterstitial);
  Schedule([unitId, fill, onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    if (!fill) {
      onLoaded(nullptr, AdError{kNoFill});
      return;
    }
    auto ad = std::make_shared<RewardedInterstitialAd>(unitId);
    // Marked loaded before it is handed over, so the callback can show it straight away.
    ad->DeliverLoaded();
    onLoaded(ad, std::nullopt);
  });
}

void SandboxAdNetwork::LoadAppOpen(const std::string& unitId, ScreenOrientation /*orientation*/,
                                   AppOpenLoadCallback onLoaded) {
  const bool fill = DecideFill(unitId, AdFormat::AppOpen);
  Schedule([unitId, fill, onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    if (!fill) {
      onLoaded(nullptr, AdError{kNoFill});
      return;
    }
    auto ad = std::make_shared<AppOpenAd>(unitId);
    ad->DeliverLoaded();
    onLoaded(ad, std::nullopt);
  });
}

void SandboxAdNetwork::ReadInput() { Pump(Time::unscaledTime()); }

// The small tolerance keeps rounding from costing a frame: an answer due at 0.1 + 0.2, slightly
// above 0.3, still goes out at 0.3. An answer must not call Pump itself, since it would wait for
// the batch it belongs to.
void SandboxAdNetwork::Pump(double nowSeconds) {
  std::unique_lock lock(mutex_);
  now_ = nowSeconds;
  std::vector<std::function<void()>> due;
  // Answers keep their order; one due later holds back those behind it.
  while (!scheduled_.empty() && scheduled_.front().due <= nowSeconds + 1e-9) {
    due.push_back(std::move(scheduled_.front().answer));
    scheduled_.pop_front();
  }
  if (due.empty()) return;
  batch_ = std::move(due);
  batchDone_ = false;
  wake_.notify_all();
  // Waiting releases the mutex, which the worker needs to take the batch. Requests made by these
  // answers wait for a later Pump even with a zero delay, as the due jobs are already collected.
  done_.wait(lock, [this] { return batchDone_; });
}

void SandboxAdNetwork::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !batch_.empty(); });
    // A pending batch is run before stopping, so a Pump waiting on it is still released.
    if (stopping_ && batch_.empty()) return;
    std::vector<std::function<void()>> batch = std::move(batch_);
    // A moved-from vector is not guaranteed to be empty, and leftovers would wake the loop again.
    batch_.clear();
    lock.unlock();
    for (const auto& answer : batch) answer();
    lock.lock();
    answered_ += static_cast<int>(batch.size());
    batchDone_ = true;
    done_.notify_all();
  }
}

SandboxAdNetwork::Screen SandboxAdNetwork::Shown() const {
  Screen screen;
  std::lock_guard lock(mutex_);
  for (const auto& weak : banners_) {
    auto banner = weak.lock();
    if (!banner || banner->IsDestroyed() || !banner->IsVisible()) continue;
    screen.banners.push_back({banner->unitId(), banner->size(), banner->position(), banner->IsLoaded()});
  }
  if (fullScreen_) {
    // Reported from the moment a show is accepted, which is before the opened event is delivered.
    screen.fullScreen = fullScreen_->format();
    screen.fullScreenUnit = fullScreen_->unitId();
  }
  return screen;
}

// Counts finished jobs of every kind, including start-up, shows and closes, not just loads.
int SandboxAdNetwork::AnsweredCount() const {
  std::lock_guard lock(mutex_);
  return answered_;
}

}  // namespace platform
