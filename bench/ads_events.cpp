// The ads layer's hand-off on the sandbox network with no delay: one SDK
// event from the network's worker thread to its step on the main thread, and
// a full three-tier fall-through of the interstitial (three requests, three
// no-fill steps) as the ad manager runs it, one frame per answer.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ads/AdmobAdsManager.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/SandboxAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/device/Device.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

constexpr float kFrame = 1.0F / 60.0F;

platform::SandboxAdNetwork::Config Instant(double fillRate) {
  platform::SandboxAdNetwork::Config config;
  config.delaySeconds = 0.0;
  config.fillRate = fillRate;
  return config;
}

// An online device with enough memory to show ads.
class OnlineDevice final : public platform::Device {
 public:
  int SystemMemorySizeMb() const override { return 4096; }
  platform::NetworkReachability Reachability() const override {
    return platform::NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  std::string AppVersion() const override { return "bench"; }
  std::string AppIdentifier() const override { return "bench"; }
  bool OpenURL(std::string_view /*url*/) override { return false; }
  bool IsAppInstalled(std::string_view /*appIdentifier*/) const override { return false; }
  void SetScreenSleepAllowed(bool /*allowed*/) override {}
  bool ScreenSleepAllowed() const override { return true; }
  void Quit() override {}
  bool QuitRequested() const override { return false; }
};

void BM_SdkEventToMainThreadStep(benchmark::State& state) {
  platform::MainThreadQueue queue;
  platform::SandboxAdNetwork network(Instant(1.0));
  platform::MobileAds::Install(&network, &queue);
  auto ad = platform::MobileAds::CreateInterstitial("bench/interstitial");
  long steps = 0;
  ad->OnAdLoaded.Add([&steps] { platform::MobileAds::ExecuteInUpdate([&steps] { ++steps; }); });

  for (auto _ : state) {
    ad->LoadAd({});        // main thread: the request
    network.Pump(0.0);     // worker thread: the answer and its hand-off
    queue.RunPending();    // main thread: the step
  }

  platform::MobileAds::Uninstall();
  if (steps != static_cast<long>(state.iterations())) state.SkipWithError("a step went missing");
}
BENCHMARK(BM_SdkEventToMainThreadStep)->Unit(benchmark::kMicrosecond);

void BM_ThreeTierFallThrough(benchmark::State& state) {
  platform::Debug::Options quiet;
  quiet.level = platform::LogLevel::Error;
  platform::Debug::Configure(quiet);
  platform::MemoryPreferenceStore prefs;
  platform::PlayerPrefs::Use(&prefs);
  OnlineDevice device;
  platform::SandboxAdNetwork network(Instant(0.0));
  game::AdmobAdsManager::ResetProcessState();
  {
    platform::Engine engine;
    engine.SetDevice(&device);
    engine.AddSubsystem(network);
    platform::MobileAds::Install(&network, &engine.mainThreadQueue());
    game::AdmobAdsManager* ads = nullptr;
    engine.SetBuildList({{"Startup", [&ads] {
                            auto& made = platform::GameObject::Create("Ads")->AddComponent<game::AdmobAdsManager>();
                            made.AndroidAdmob_ID.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM = "bench/iad/high";
                            made.AndroidAdmob_ID.ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM = "bench/iad/medium";
                            made.AndroidAdmob_ID.ADMOB_INTERTITIAL_AD_ID_LOW_ECPM = "bench/iad/low";
                            ads = &made;
                          }}});
    engine.OpenScene(0);
    for (int i = 0; i < 8; ++i) engine.Frame(kFrame);  // start-up and its first fall-throughs

    for (auto _ : state) {
      ads->LoadInterstitial();
      for (int answer = 0; answer < 3; ++answer) engine.Frame(kFrame);
    }
    if (!game::AdmobAdsManager::Interstitial_High ||
        game::AdmobAdsManager::iAdStatus != game::AdLoadingStatus::NoInventory) {
      state.SkipWithError("the fall-through did not end back on High with no inventory");
    }
    engine.RemoveSubsystem(network);
    platform::MobileAds::Uninstall();
  }
  game::AdmobAdsManager::ResetProcessState();
  platform::PlayerPrefs::Use(nullptr);
}
BENCHMARK(BM_ThreeTierFallThrough)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
