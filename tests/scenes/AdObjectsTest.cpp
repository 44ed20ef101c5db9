// The start-up scene's ad objects, as the settings configure them.

#include "scenes/AdObjects.h"

#include <gtest/gtest.h>

#include "ads/AdmobAdsManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/AppOpenCalling.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "support/TestEngine.h"

namespace {

class AdObjects : public ::testing::Test {
 protected:
  // The ad managers keep state outside the scene and the engine, so it is reset both before and
  // after each test. Otherwise a manager from one test could affect the next, here or in another
  // suite.
  AdObjects() {
    game::AdmobAdsManager::ResetProcessState();
    game::AppOpenAdManager::ResetForTests();
  }
  ~AdObjects() override {
    game::AdmobAdsManager::ResetProcessState();
    game::AppOpenAdManager::ResetForTests();
  }
  testsupport::TestEngine t;
};

TEST_F(AdObjects, TheStartupSceneMakesAPersistentManagerOnTheTestUnits) {
  t.prefs.SetInt("firsttime", 1);
  t.OpenGameScene(0);
  t.Tick();
  auto* manager = platform::Object::FindObjectOfType<game::AdmobAdsManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->enableTestAds);
  EXPECT_EQ(manager->ADMOB_ID.ADMOB_BANNER_AD_ID_HIGH__ECPM, "test/banner/high");
  EXPECT_EQ(manager->ADMOB_ID.ADMOB_REWARDED_INTERSTITIAL_AD_ID, "test/rewarded_interstitial");
  EXPECT_EQ(game::AppOpenAdManager::Instance().AD_UNIT_ID, "test/app_open");
  // Moves time on until the start-up scene has given way to the main menu. Finding the same
  // pointer afterwards shows that the manager outlived the scene change and that no second one
  // took its place.
  t.Advance(5.1F);
  ASSERT_EQ(t.engine.activeScene().name(), "Main Menu");
  EXPECT_EQ(platform::Object::FindObjectOfType<game::AdmobAdsManager>(), manager);
  EXPECT_NE(platform::Object::FindObjectOfType<game::AppOpenCalling>(), nullptr);
}

TEST_F(AdObjects, TheLiveSetIsUsedWhenTestAdsAreOff) {
  // Set before the scene opens, because the manager takes its ids from the settings as the scene
  // loads: the id is checked below without a single tick.
  t.settings.Set("ads.enable_test_ads", "false");
  t.settings.Set("ads.live_interstitial_high", "live/iad/high");
  t.OpenGameScene(0);
  auto* manager = platform::Object::FindObjectOfType<game::AdmobAdsManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->ADMOB_ID.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM, "live/iad/high");
}

}  // namespace
