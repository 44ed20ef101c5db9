// The sandbox ad network: answers on its worker thread when due, seeded fill
// decisions, forced outcomes, full-screen ads that stay until closed.

#include "platform/ads/SandboxAdNetwork.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/LogCapture.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Settings.h"

namespace {

using platform::SandboxAdNetwork;

// No engine is involved: tests move the network along by pumping it with a clock they control. The
// configuration has a default because the test framework creates the fixture without arguments.
class Sandbox : public ::testing::Test {
 protected:
  explicit Sandbox(SandboxAdNetwork::Config config = {}) : network(std::move(config)) {
    platform::MobileAds::Install(&network, &queue);
  }
  ~Sandbox() override { platform::MobileAds::Uninstall(); }

  // One second is longer than the default delay of half a second, so the answer has arrived when
  // this returns. Whether it is a fill still depends on the network's settings and forced
  // outcomes.
  std::shared_ptr<platform::InterstitialAd> LoadedInterstitial(const std::string& unit) {
    auto ad = platform::MobileAds::CreateInterstitial(unit);
    ad->LoadAd({});
    Advance(1.0);
    return ad;
  }
  // Real time moves only here.
  void Advance(double seconds) {
    // Pump takes the time since the start, not a step, so the steps are added up first.
    clock += seconds;
    network.Pump(clock);
  }

  double clock = 0.0;

  // Declared before the network so that it is destroyed after it.
  platform::MainThreadQueue queue;
  SandboxAdNetwork network;
};

TEST_F(Sandbox, AnswersOnItsOwnThreadOnlyOnceTheDelayHasPassed) {
  auto ad = platform::MobileAds::CreateInterstitial("unit");
  std::thread::id answeredOn;
  ad->OnAdLoaded.Add([&answeredOn] { answeredOn = std::this_thread::get_id(); });
  // Tells the network that it is now 0, which makes the request below due at exactly 0.5.
  network.Pump(0.0);
  ad->LoadAd({});
  network.Pump(0.49);
  EXPECT_FALSE(ad->IsLoaded());
  network.Pump(0.5);
  // Read straight after Pump with no waiting, so Pump has to return only when the worker has
  // delivered what was due. The same goes for the thread id below.
  EXPECT_TRUE(ad->IsLoaded());
  // An id that was never set would also differ from this thread, so it is first shown that the
  // handler ran.
  EXPECT_NE(answeredOn, std::thread::id());
  EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST_F(Sandbox, StartUpReportsItsOwnAdapterAndAMediationAdapter) {
  platform::InitializationStatus seen;
  network.Initialize([&seen](const platform::InitializationStatus& status) { seen = status; });
  Advance(1.0);
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_NE(std::string(SandboxAdNetwork::kOwnAdapter).find("MobileAds"), std::string::npos);
  EXPECT_EQ(seen.at(SandboxAdNetwork::kOwnAdapter).initializationState, platform::AdapterState::Ready);
  EXPECT_EQ(seen.at(SandboxAdNetwork::kMediationAdapter).initializationState, platform::AdapterState::Ready);
}

TEST(SandboxConfig, AnAdapterCanBeReportedNotReady) {
  SandboxAdNetwork::Config config;
  // Names the one adapter to report as not ready. The network is asked directly here, so MobileAds
  // need not be installed.
  config.notReadyAdapter = SandboxAdNetwork::kMediationAdapter;
  SandboxAdNetwork network(config);
  platform::InitializationStatus seen;
  network.Initialize([&seen](const platform::InitializationStatus& status) { seen = status; });
  network.Pump(1.0);
  EXPECT_EQ(seen.at(SandboxAdNetwork::kMediationAdapter).initializationState, platform::AdapterState::NotReady);
}

TEST(SandboxConfig, TheSameSeedGivesTheSameFillsAndUnitRatesOverrideTheDefault) {
  // Every call builds a new network, so the only thing two runs share is the seed. The result has
  // one character per request, '1' for a fill.
  auto outcomes = [](std::uint32_t seed) {
    SandboxAdNetwork::Config config;
    config.seed = seed;
    config.delaySeconds = 0.0;
    config.fillRate = 0.5;
    config.unitFill["never"] = 0.0;
    SandboxAdNetwork network(config);
    platform::MainThreadQueue queue;
    platform::MobileAds::Install(&network, &queue);
    std::string fills;
    for (int i = 0; i < 32; ++i) {
      // Requests 0, 4, 8 and so on go to the unit with a rate of 0, so those places must hold '0'
      // whatever the default rate of 0.5 gives the others.
      auto ad = platform::MobileAds::CreateInterstitial(i % 4 == 0 ? "never" : "unit");
      ad->LoadAd({});
      network.Pump(0.0);
      fills += ad->IsLoaded() ? '1' : '0';
    }
    // Network and queue are locals of this call, so the shared pointers to them are dropped before
    // it returns.
    platform::MobileAds::Uninstall();
    return fills;
  };
  const std::string first = outcomes(7);
  EXPECT_EQ(first, outcomes(7));
  for (std::size_t i = 0; i < first.size(); i += 4) EXPECT_EQ(first[i], '0');
  // Guards against a run without a single fill, which would make the comparisons above pass for
  // nothing.
  EXPECT_NE(first.find('1'), std::string::npos);
}

TEST_F(Sandbox, AForcedOutcomeOfAUnitOrAFormatDecidesTheNextRequestOnly) {
  network.ForceNext("unit", false);
  // This one is keyed by format, so it meets the banner although that has another unit name.
  network.ForceNext("banner", false);
  auto first = platform::MobileAds::CreateInterstitial("unit");
  std::string error;
  first->OnAdFailedToLoad.Add([&error](const platform::AdError& e) { error = e.message; });
  first->LoadAd({});
  auto banner = platform::MobileAds::CreateBanner("b", platform::AdSize::SmartBanner, platform::AdPosition::Top);
  banner->LoadAd({});
  Advance(1.0);
  EXPECT_FALSE(first->IsLoaded());
  EXPECT_FALSE(banner->IsLoaded());
  EXPECT_FALSE(error.empty());
  // The forced failure was used up by the first request, so a second one for the same unit is
  // filled.
  EXPECT_TRUE(LoadedInterstitial("unit")->IsLoaded());
}

TEST_F(Sandbox, AFullScreenAdStaysUntilThePlayerClosesIt) {
  auto ad = LoadedInterstitial("unit");
  int opened = 0;
  int closed = 0;
  ad->OnAdOpening.Add([&opened] { ++opened; });
  ad->OnAdClosed.Add([&closed] { ++closed; });
  ad->Show();
  Advance(1.0);
  Advance(100.0);  // long after: still on screen
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(network.Shown().fullScreen, platform::AdFormat::Interstitial);
  // This takes the ad away, but its closed event comes with the next pump. A further close finds
  // nothing and returns false.
  EXPECT_TRUE(network.CloseFullScreen());
  Advance(1.0);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(network.Shown().fullScreen.has_value());
  EXPECT_FALSE(network.CloseFullScreen());
}

TEST_F(Sandbox, ARewardedAdPaysBeforeItClosesUnlessSkipped) {
  for (const bool skipped : {false, true}) {
    auto ad = platform::MobileAds::CreateRewarded("rewarded");
    std::string order;
    ad->OnUserEarnedReward.Add([&order](const platform::Reward&) { order += 'R'; });
    ad->OnAdClosed.Add([&order] { order += 'C'; });
    ad->LoadAd({});
    Advance(1.0);
    ad->Show();
    Advance(1.0);
    // A skipped ad gives no reward, so only the close is recorded. Otherwise the reward must come
    // first.
    network.CloseFullScreen(skipped);
    Advance(1.0);
    EXPECT_EQ(order, skipped ? "C" : "RC");
  }
}

TEST_F(Sandbox, ShowingAnAdThatHasNotArrivedFailsToShow) {
  auto ad = platform::MobileAds::CreateRewarded("rewarded");
  bool failed = false;
  ad->OnAdFailedToShow.Add([&failed](const platform::AdError&) { failed = true; });
  // No load was asked for. The refusal arrives as an event on the next pump, and nothing reaches
  // the screen.
  ad->Show();
  Advance(1.0);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(network.Shown().fullScreen.has_value());
}

TEST_F(Sandbox, TheRendererSeesVisibleBannersWithTheirPositionAndFill) {
  auto banner = platform::MobileAds::CreateBanner("b", platform::AdSize::MediumRectangle, platform::AdPosition::BottomLeft);
  banner->LoadAd({});
  // Hidden while its request is still unanswered, so the renderer sees no banner at all, not even
  // an empty one.
  banner->Hide();
  EXPECT_TRUE(network.Shown().banners.empty());
  banner->Show();
  // Moved before the answer arrives, and the filled banner must appear in the new place.
  banner->SetPosition(platform::AdPosition::BottomRight);
  Advance(1.0);
  const auto screen = network.Shown();
  ASSERT_EQ(screen.banners.size(), 1U);
  EXPECT_EQ(screen.banners[0].position, platform::AdPosition::BottomRight);
  EXPECT_TRUE(screen.banners[0].filled);
  banner->Destroy();
  EXPECT_TRUE(network.Shown().banners.empty());
}

TEST(SandboxConfig, ReadsTheSettingsAndSkipsAMalformedUnitRateWithALogLine) {
  // The lookup passed in finds nothing, so the settings contain just what is set below.
  platform::Settings settings([](const char*) -> const char* { return nullptr; });
  settings.Set("ads.sandbox_delay", "0.25");
  settings.Set("ads.sandbox_seed", "9");
  // The second entry has no number and the third no unit name, so only "a" is kept. One bad entry
  // does not discard the rest of the list.
  settings.Set("ads.sandbox_unit_fill", "a=0.5, b=lots, =1");
  platform::LogCapture log;
  const auto config = SandboxAdNetwork::Config::FromSettings(settings);
  EXPECT_DOUBLE_EQ(config.delaySeconds, 0.25);
  EXPECT_EQ(config.seed, 9U);
  EXPECT_EQ(config.unitFill.size(), 1U);
  EXPECT_DOUBLE_EQ(config.unitFill.at("a"), 0.5);
  EXPECT_TRUE(log.Contains("skipped \"b=lots\""));
}

TEST(SandboxConfig, ADelayOrFillRateOutOfItsRangeIsRefusedNamingTheKey) {
  const SandboxAdNetwork::Config defaults;
  struct Case {
    const char* key;
    const char* value;
  };
  for (const Case& c : {Case{"ads.sandbox_delay", "-1"}, Case{"ads.sandbox_delay", "1e308"},
                        Case{"ads.sandbox_fill_rate", "2"}, Case{"ads.sandbox_fill_rate", "-0.5"}}) {
    platform::Settings settings([](const char*) -> const char* { return nullptr; });
    settings.Set(c.key, c.value);
    platform::LogCapture log;
    const auto config = SandboxAdNetwork::Config::FromSettings(settings);
    // Both values are compared in every case: the refused one falls back to its default and the
    // other is left alone. 1e308 is a valid number, so it is refused for its size and not for its
    // form.
    EXPECT_DOUBLE_EQ(config.delaySeconds, defaults.delaySeconds) << c.key << " = " << c.value;
    EXPECT_DOUBLE_EQ(config.fillRate, defaults.fillRate) << c.key << " = " << c.value;
    EXPECT_TRUE(log.Contains(std::string("'") + c.key + "'")) << c.key << " = " << c.value;
  }
}

}  // namespace
