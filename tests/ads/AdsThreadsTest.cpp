// Thousands of SDK events delivered from the network's own thread while the
// main loop runs and keeps asking for ads. Run under ThreadSanitizer (the
// tsan preset) this proves the hand-off: no state is touched off the main
// thread except through the queue, the log and the app-open ad's lock.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

#include "ads/AdmobAdsManager.h"
#include "ads/AppOpenAdManager.h"
#include "platform/ads/AdObject.h"
#include "support/AdsRig.h"

namespace {

constexpr int kEvents = 5000;
constexpr int kFrameLimit = 200000;

const std::array<const char*, 15> kUnits = {"iad-H", "iad-M", "iad-L", "vad-H", "vad-M", "vad-L",
                                            "banner-H", "banner-M", "banner-L", "mbanner-H", "mbanner-M", "mbanner-L",
                                            "rad-H", "rad-M", "rad-L"};

// The network's thread: answers whatever is pending, fills and failures in
// turn, and opens, pays and closes whatever is on screen.
int AnswerUntilDone(testsupport::ScriptedAdNetwork& net, const std::atomic<bool>& stop) {
  int events = 0;
  int turn = 0;
  while (events < kEvents && !stop.load()) {
    bool answered = false;
    for (const char* unit : kUnits) {
      const bool fill = (++turn % 3) == 0;
      if (fill ? net.Fill(unit) : net.Fail(unit)) {
        ++events;
        answered = true;
      }
    }
    if (net.FillRewardedInterstitial() || net.FillAppOpen()) ++events, answered = true;
    if (auto showing = net.Showing()) {
      showing->DeliverPaid({"USD", 10});
      net.Open();
      net.Reward();
      net.Close();
      events += 4;
      answered = true;
    }
    if (!answered) std::this_thread::yield();
  }
  return events;
}

TEST(AdsThreads, ThousandsOfSdkEventsFromTheNetworkThreadWhileTheMainLoopRuns) {
  testsupport::AdsRig rig;
  rig.StartAndInitialize();
  game::AppOpenAdManager::Instance().LoadAd();
  int rewards = 0;
  std::atomic<bool> stop{false};
  std::atomic<int> delivered{0};
  std::thread network([&] { delivered = AnswerUntilDone(rig.net, stop); });

  game::AdmobAdsManager& ads = rig.ads();
  int frames = 0;
  while (delivered.load() == 0 && frames < kFrameLimit) {
    ads.LoadInterstitial();
    ads.LoadVideo();
    ads.LoadSmallBanner();
    ads.LoadMediumBanner();
    ads.LoadSmallAdaptiveBanner();
    ads.LoadRewardedVideo();
    ads.ShowInterstitial();
    ads.ShowRewardedVideo([&rewards] { ++rewards; });
    ads.ShowRewardedInterstitialAd([&rewards] { ++rewards; });
    ads.ShowMediumBanner(game::AdPosition::BottomRight);
    ads.HideMediumBannerEvent();
    game::AppOpenAdManager::Instance().ShowAdIfAvailable();
    rig.t.Tick();
    ++frames;
  }
  stop = true;
  network.join();
  rig.t.Tick(2);

  EXPECT_GE(delivered.load(), kEvents);
  EXPECT_GT(rewards, 0);
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:iad:Loaded_"));
  EXPECT_TRUE(rig.t.log.Contains("GG >> Admob:smallBanner:NoInventory_"));
}

}  // namespace
