// The console's ad commands against the sandbox network.

#include "platform/script/AdScriptCommands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/ads/BannerView.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/SandboxAdNetwork.h"
#include "platform/script/ScriptConsole.h"
#include "support/TestEngine.h"

namespace {

// Without a delay, a request is answered the next time the network is pumped, so one frame is
// enough.
platform::SandboxAdNetwork::Config NoDelay() {
  platform::SandboxAdNetwork::Config config;
  config.delaySeconds = 0.0;
  return config;
}

class AdScriptCommands : public ::testing::Test {
 protected:
  AdScriptCommands() {
    // As a subsystem the network is driven by the engine's frames, so the ads move on only when
    // the script runs some.
    t.engine.AddSubsystem(network);
    platform::MobileAds::Install(&network, &t.engine.mainThreadQueue());
  }
  ~AdScriptCommands() override {
    // MobileAds holds a plain pointer to the network, so it is cleared while the network still
    // exists.
    platform::MobileAds::Uninstall();
    t.engine.RemoveSubsystem(network);
  }

  testsupport::TestEngine t;
  platform::SandboxAdNetwork network{NoDelay()};
  std::ostringstream out;
  // Declared last because it keeps using the engine and the output stream. The callback is how the
  // "frames" command makes time pass.
  platform::ScriptConsole console{t.engine, [this](int frames) { t.Tick(frames); }, out};
};

TEST_F(AdScriptCommands, AForcedFailureAndTheBannerOnScreenAreWhatTheScriptSees) {
  // Applies to the next request for this unit, so it has to come before the load.
  ASSERT_TRUE(console.Execute("ads fail test/banner/high"));
  auto failing = platform::MobileAds::CreateBanner("test/banner/high", platform::AdSize::SmartBanner,
                                                   platform::AdPosition::Top);
  auto filling = platform::MobileAds::CreateBanner("test/banner/medium", platform::AdSize::SmartBanner,
                                                   platform::AdPosition::Top);
  failing->LoadAd({});
  filling->LoadAd({});
  // Loading only hands in the requests; this frame brings the answers. Both banners ask for the
  // same place, but only the filled one counts as visible there.
  ASSERT_TRUE(console.Execute("frames 1"));
  EXPECT_TRUE(console.Execute("expect ad banner Top test/banner/medium"));
  EXPECT_FALSE(console.Execute("expect ad banner Top test/banner/high"));
  // The output also tells what really is on screen, so a failed expectation can be understood from
  // the log.
  EXPECT_NE(out.str().find("visible: test/banner/medium at Top"), std::string::npos);
  EXPECT_TRUE(console.Execute("expect ad nobanner BottomRight"));
  EXPECT_TRUE(console.Execute("expect ad fullscreen none"));
}

TEST_F(AdScriptCommands, CloseFailsWhenNothingIsOnScreen) {
  EXPECT_FALSE(console.Execute("ads close"));
  EXPECT_NE(out.str().find("no full-screen ad is on screen"), std::string::npos);
}

TEST_F(AdScriptCommands, AppStateChangesReachTheNotifier) {
  std::vector<platform::AppState> seen;
  platform::MobileAds::AppStateChanged().Add([&seen](platform::AppState state) { seen.push_back(state); });
  EXPECT_TRUE(console.Execute("app background"));
  EXPECT_TRUE(console.Execute("app foreground"));
  // The notifier is shared by the whole process and the handler refers to a local vector, so it
  // must be removed before the test ends.
  platform::MobileAds::AppStateChanged().Clear();
  EXPECT_EQ(seen, (std::vector<platform::AppState>{platform::AppState::Background, platform::AppState::Foreground}));
}

TEST_F(AdScriptCommands, MalformedLinesFailWithTheirUsage) {
  // Each line lacks an argument, has one too many or uses an unknown word. All have to return
  // false rather than be half carried out.
  for (const char* line : {"ads", "ads fill", "ads close later", "app sideways", "expect ad banner Middle",
                           "expect ad fullscreen popup", "expect ad"}) {
    EXPECT_FALSE(console.Execute(line)) << line;
  }
  EXPECT_NE(out.str().find("usage: app background|foreground"), std::string::npos);
}

}  // namespace
