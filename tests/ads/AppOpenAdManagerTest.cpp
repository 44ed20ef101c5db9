// The app-open ad: loaded at start, shown on returning to the foreground.

#include "ads/AppOpenAdManager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "ads/AppOpenCalling.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/GameObject.h"
#include "support/ScriptedAdNetwork.h"
#include "support/TestEngine.h"

namespace {

using game::AppOpenAdManager;
using std::chrono::hours;
using std::chrono::seconds;

class AppOpenAds : public ::testing::Test {
 protected:
  // The reset comes first because the manager is one shared instance, and the clock goes in before
  // the component exists. With the component added and one Tick run, the first request is out,
  // which is why the tests count from one.
  AppOpenAds() {
    AppOpenAdManager::ResetForTests();
    AppOpenAdManager::Instance().SetClock([this] { return now; });
    platform::GameObject::Create("AppOpen")->AddComponent<game::AppOpenCalling>();
    t.Tick();
  }
  // The installed clock captures this fixture, so the reset runs here, while now and the other
  // members still exist.
  ~AppOpenAds() override { AppOpenAdManager::ResetForTests(); }

  void Foreground() { platform::MobileAds::NotifyAppState(platform::AppState::Foreground); }

  testsupport::TestEngine t;
  testsupport::ScriptedAdNetwork net{t.engine.mainThreadQueue()};
  std::chrono::system_clock::time_point now{hours(1000)};
};

TEST_F(AppOpenAds, ForegroundWithNoAdLogsTheStateAndShowsNothing) {
  EXPECT_EQ(net.AppOpenRequests(), 1);
  Foreground();
  EXPECT_TRUE(t.log.Contains("App State is Foreground"));
  EXPECT_EQ(net.ShowCount(), 0);
}

struct AgeCase {
  std::chrono::seconds age;
  bool shown;
};

class AppOpenAge : public AppOpenAds, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AppOpenAge, AnAdIsShownOnlyWhileYoungerThanFourHours) {
  net.FillAppOpen();
  // The clock moves only after the fill, so the ad's age at Foreground is exactly the case's
  // value.
  now += GetParam().age;
  Foreground();
  EXPECT_EQ(net.ShowCount(), GetParam().shown ? 1 : 0);
  EXPECT_EQ(net.AppOpenRequests(), 1) << "a stale ad starts no fresh load";
}

// Exactly four hours is already too old; one second less is still shown.
INSTANTIATE_TEST_SUITE_P(AppOpenAds, AppOpenAge,
                         ::testing::Values(AgeCase{hours(4) - seconds(1), true}, AgeCase{hours(4), false},
                                           AgeCase{hours(5), false}));

// No Tick follows the network's events: the manager's state has changed by the time each call
// returns. The two requests are the one at start and the one sent on dismissal.
TEST_F(AppOpenAds, NoSecondShowWhileOneIsOnScreenAndTheDismissalLoadsAgain) {
  net.FillAppOpen();
  Foreground();
  net.Open();
  EXPECT_TRUE(t.log.Contains("Displayed app open ad"));
  EXPECT_TRUE(AppOpenAdManager::Instance().isShowingAd());
  Foreground();
  EXPECT_EQ(net.ShowCount(), 1);
  net.Close();
  EXPECT_TRUE(t.log.Contains("Closed app open ad"));
  EXPECT_FALSE(AppOpenAdManager::Instance().isShowingAd());
  EXPECT_FALSE(AppOpenAdManager::Instance().IsAdAvailable());
  EXPECT_EQ(net.AppOpenRequests(), 2);
}

// An ad is filled first, so only the state itself can be what prevents the show.
TEST_F(AppOpenAds, BackgroundOnlyLogsTheState) {
  net.FillAppOpen();
  platform::MobileAds::NotifyAppState(platform::AppState::Background);
  EXPECT_TRUE(t.log.Contains("App State is Background"));
  EXPECT_EQ(net.ShowCount(), 0);
}

// Foreground finds no ad and does not ask for one either, so the request made at start stays the
// only one.
TEST_F(AppOpenAds, AFailedLoadIsLoggedAndNotRetried) {
  net.FailAppOpen("No fill");
  EXPECT_TRUE(t.log.Contains("Failed to load the ad. (reason: No fill)"));
  Foreground();
  EXPECT_EQ(net.AppOpenRequests(), 1);
}

TEST_F(AppOpenAds, AFailureToPresentDropsTheAdAndLoadsAgain) {
  net.FillAppOpen();
  Foreground();
  net.FailToShow("Busy");
  EXPECT_TRUE(t.log.Contains("Failed to present the ad (reason: Busy)"));
  EXPECT_FALSE(AppOpenAdManager::Instance().IsAdAvailable());
  EXPECT_EQ(net.AppOpenRequests(), 2);
}

}  // namespace
