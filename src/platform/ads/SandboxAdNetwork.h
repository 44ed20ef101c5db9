#pragma once
// The ad network the game runs on outside the tests. It answers on its own
// worker thread after a configurable delay, fills or fails each request from
// the [ads] settings (seeded, so runs repeat), keeps a full-screen ad on
// screen until the player closes it, and tells the renderer what is shown.
// The delay counts in the engine's real time: at the start of each frame the
// requests that are due go to the worker, and the frame waits until it has
// answered them, so an answer always reaches the main-thread queue of the
// frame it falls due in. A script or test can force the next outcome of a unit
// or a format.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdDisplay.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdObject.h"
#include "platform/ads/AdPosition.h"
#include "platform/core/EngineSubsystem.h"

namespace platform {

class Settings;
class BannerView;

class SandboxAdNetwork : public AdNetwork, public AdDisplay, public EngineSubsystem {
 public:
  struct Config {
    double delaySeconds = 0.5;
    std::uint32_t seed = 1;
    double fillRate = 1.0;                    // chance that a request fills
    std::map<std::string, double> unitFill;  // per ad unit, overrides fillRate
    std::string notReadyAdapter;             // adapter class reported not ready

    // Reads ads.sandbox_* keys; a malformed "UNIT=RATE" entry is logged and skipped.
    static Config FromSettings(const Settings& settings);
  };

  // The adapters start-up reports: the network's own, and one mediation adapter.
  static constexpr const char* kOwnAdapter = "com.sandbox.ads.MobileAds";
  static constexpr const char* kMediationAdapter = "com.sandbox.mediation.DemoNetworkAdapter";

  explicit SandboxAdNetwork(Config config);
  ~SandboxAdNetwork() override;
  SandboxAdNetwork(const SandboxAdNetwork&) = delete;
  SandboxAdNetwork& operator=(const SandboxAdNetwork&) = delete;

  // What the game asks for (main thread).
  void Initialize(InitializationCallback onComplete) override;
  void Load(std::shared_ptr<AdObject> ad) override;
  void Show(std::shared_ptr<AdObject> ad) override;
  void LoadRewardedInterstitial(const std::string& unitId, RewardedInterstitialLoadCallback onLoaded) override;
  void LoadAppOpen(const std::string& unitId, ScreenOrientation orientation, AppOpenLoadCallback onLoaded) override;

  // Frame hook: hands the due answers to the worker and waits for them.
  void ReadInput() override;
  // The same, for a caller without an engine clock (benchmarks).
  void Pump(double nowSeconds);

  // Forced outcomes: the next request of this ad unit, or of this format
  // ("banner", "interstitial", "rewarded", "rewarded_interstitial", "app_open").
  void ForceNext(const std::string& unitOrFormat, bool fill);
  // The player closes the full-screen ad; a rewarded one pays first unless `skipped`.
  bool CloseFullScreen(bool skipped = false);

  // What the renderer draws.
  using ShownBanner = platform::ShownBanner;
  using Screen = ShownAds;
  Screen Shown() const override;
  int AnsweredCount() const;

 private:
  struct Job {
    double due;
    std::function<void()> answer;
  };

  void Schedule(std::function<void()> answer);
  bool DecideFill(const std::string& unitId, AdFormat format);
  void WorkerLoop();

  Config config_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::mt19937 random_;
  double now_ = 0.0;
  std::deque<Job> scheduled_;
  std::vector<std::function<void()>> batch_;
  bool batchDone_ = true;
  bool stopping_ = false;
  int answered_ = 0;
  std::map<std::string, std::deque<bool>> forced_;
  std::vector<std::weak_ptr<BannerView>> banners_;
  std::shared_ptr<AdObject> fullScreen_;
  std::thread worker_;
};

}  // namespace platform
