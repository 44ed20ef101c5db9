#pragma once
// The ad network of the tests: it answers nothing by itself. It records every
// start-up, load and show the game asks for, and the test decides each outcome
// (fill, no fill, open, reward, close) and the thread it arrives on, by calling
// the answers below from the test body or from a thread of its own. Installs
// itself (and the engine's main-thread queue) while alive.

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdObject.h"

namespace platform {
class MainThreadQueue;
}

namespace testsupport {

class ScriptedAdNetwork : public platform::AdNetwork {
 public:
  explicit ScriptedAdNetwork(platform::MainThreadQueue& queue);
  ~ScriptedAdNetwork() override;
  ScriptedAdNetwork(const ScriptedAdNetwork&) = delete;
  ScriptedAdNetwork& operator=(const ScriptedAdNetwork&) = delete;

  // What the game asked for.
  void Initialize(platform::InitializationCallback onComplete) override;
  void Load(std::shared_ptr<platform::AdObject> ad) override;
  void Show(std::shared_ptr<platform::AdObject> ad) override;
  void LoadRewardedInterstitial(const std::string& unitId,
                                platform::RewardedInterstitialLoadCallback onLoaded) override;
  void LoadAppOpen(const std::string& unitId, platform::ScreenOrientation orientation,
                   platform::AppOpenLoadCallback onLoaded) override;

  // Start-up: runs the stored callback with `status` (default: one ready
  // "MobileAds" adapter). False when the game never asked.
  bool CompleteInitialization(const platform::InitializationStatus& status = DefaultStatus());
  static platform::InitializationStatus DefaultStatus();

  // Loads: every request in order, and the ones still unanswered.
  std::vector<std::string> RequestedUnits() const;
  int RequestCount(const std::string& unitId) const;
  bool HasPending(const std::string& unitId) const;
  std::shared_ptr<platform::AdObject> Pending(const std::string& unitId) const;

  // Answers the oldest unanswered load of `unitId`; false when there is none.
  bool Fill(const std::string& unitId);
  bool Fail(const std::string& unitId, const std::string& error = "No fill");

  // The loads whose object the network creates.
  bool FillRewardedInterstitial();
  bool FailRewardedInterstitial(const std::string& error = "No fill");
  bool FillAppOpen();
  bool FailAppOpen(const std::string& error = "No fill");
  int AppOpenRequests() const;
  int RewardedInterstitialRequests() const;

  // Full screen: the ad most recently shown, and its events.
  std::shared_ptr<platform::AdObject> Showing() const;
  int ShowCount() const;
  bool Open();
  bool Reward();
  bool FailToShow(const std::string& error = "Show failed");
  bool Close();

 private:
  struct Request {
    std::shared_ptr<platform::AdObject> ad;
    bool answered = false;
  };

  std::shared_ptr<platform::AdObject> TakePending(const std::string& unitId);

  mutable std::mutex mutex_;
  std::optional<platform::InitializationCallback> initialization_;
  std::vector<Request> requests_;
  std::deque<platform::RewardedInterstitialLoadCallback> riLoads_;
  std::deque<std::pair<std::string, platform::AppOpenLoadCallback>> appOpenLoads_;
  std::string riUnit_;
  int riRequests_ = 0;
  int appOpenRequests_ = 0;
  std::shared_ptr<platform::AdObject> showing_;
  int showCount_ = 0;
};

}  // namespace testsupport
