// The real start-up scene, driven the way a player drives it.

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/script/SceneQuery.h"
#include "support/TestEngine.h"

namespace {

constexpr const char* kAccept = "Canvas/PrivacyPanel/Dialog/Accept";

// The flag reads 1 while the panel is still open, so it is stored when the question is shown, not
// when Accept is clicked.
TEST(StartupScene, FirstStartAsksForPrivacyConsentThenOpensTheMenu) {
  testsupport::TestEngine t;
  t.OpenGameScene(0);
  t.Tick();
  EXPECT_TRUE(platform::SceneQuery::IsActive(t.engine, "Canvas/PrivacyPanel"));
  EXPECT_EQ(t.prefs.GetInt("firsttime"), 1);
  ASSERT_TRUE(platform::SceneQuery::Click(t.engine, kAccept));
  EXPECT_FALSE(platform::SceneQuery::IsActive(t.engine, "Canvas/PrivacyPanel"));
  // The five seconds to the menu are allowed for after the click; the extra 0.1 absorbs frame
  // rounding.
  t.Advance(5.1F);
  EXPECT_EQ(t.engine.activeScene().name(), "Main Menu");
}

TEST(StartupScene, ThePolicyButtonOpensTheConfiguredPolicyPage) {
  testsupport::TestEngine t;
  t.OpenGameScene(0);
  t.Tick();
  ASSERT_TRUE(platform::SceneQuery::Click(t.engine, "Canvas/PrivacyPanel/Dialog/ReadPolicy"));
  // The expected address is read from the settings, so changing the configured link does not break
  // the test.
  EXPECT_EQ(t.device.openedUrls, std::vector<std::string>{t.settings.GetString("links.privacy_policy")});
}

TEST(StartupScene, LaterStartReachesTheMenuFiveSecondsAfterTheSceneStarts) {
  testsupport::TestEngine t;
  // Stored before the scene opens, because the choice between panel and plain start is already
  // visible after the first frame.
  t.prefs.SetInt("firsttime", 1);
  t.OpenGameScene(0);
  t.Tick();
  EXPECT_FALSE(platform::SceneQuery::IsActive(t.engine, "Canvas/PrivacyPanel"));
  // Just short of five seconds the start-up scene is still active; the next four frames cross the
  // limit.
  t.Advance(4.95F);
  EXPECT_EQ(t.engine.activeScene().name(), "Startup");
  t.Tick(4);
  EXPECT_EQ(t.engine.activeScene().name(), "Main Menu");
}

TEST(SceneList, LoadsByIndexAndByNameLandOnTheSameScenes) {
  testsupport::TestEngine t;
  t.OpenGameScene(0);
  EXPECT_EQ(t.engine.sceneCount(), 4);
  EXPECT_EQ(t.engine.FindSceneIndex("Main Menu"), 1);
  EXPECT_EQ(t.engine.FindSceneIndex("Gamesscene"), 3);
}

}  // namespace
