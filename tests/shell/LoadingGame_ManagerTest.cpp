/*
 * Checks a start panel that shows itself once per run of the app and closes on the back key, on a
 * link or on play. The once-only state is the static isDisplayed, which outlives scenes and tests
 * alike, so the fixture clears it before and after each test.
 */
#include "shell/LoadingGame_Manager.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "support/TestEngine.h"

namespace {

class LoadingGameManagerTest : public ::testing::Test {
 protected:
  LoadingGameManagerTest() {
    game::LoadingGame_Manager::isDisplayed = false;  // a new run of the app
    t.engine.SetBuildList({{"Menu", [] { platform::GameObject::Create("StartPanel")->AddComponent<game::LoadingGame_Manager>(); }},
                           {"Elsewhere", {}}});
  }
  ~LoadingGameManagerTest() override { game::LoadingGame_Manager::isDisplayed = false; }

  // Opens scene 0 afresh, which builds a new panel, and runs one frame so the panel can decide
  // whether to stay up. The lookup has to find a panel that has switched itself off too, as
  // happens on the second visit.
  platform::GameObject& OpenMenu() {
    t.engine.OpenScene(0);
    t.Tick();
    return *t.engine.FindPath("StartPanel");
  }

  testsupport::TestEngine t;
};

TEST_F(LoadingGameManagerTest, ShowsOnTheFirstVisitOnlyUntilTheAppRestarts) {
  EXPECT_TRUE(OpenMenu().activeSelf());
  EXPECT_TRUE(game::LoadingGame_Manager::isDisplayed);
  t.engine.OpenScene(1);
  EXPECT_FALSE(OpenMenu().activeSelf());
  EXPECT_FALSE(OpenMenu().activeSelf());
}

TEST_F(LoadingGameManagerTest, TheBackKeyClosesItWhenReleased) {
  platform::GameObject& panel = OpenMenu();
  platform::Input::Press(platform::KeyCode::Escape);
  // Three frames with the key held down show that holding it does not count as a release either.
  t.Tick(3);
  EXPECT_TRUE(panel.activeSelf()) << "pressing is not enough";
  platform::Input::Release(platform::KeyCode::Escape);
  t.Tick();
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(LoadingGameManagerTest, OpenLinkOpensTheAddressAndClosesThePanel) {
  platform::GameObject& panel = OpenMenu();
  panel.GetComponent<game::LoadingGame_Manager>()->OpenLink("https://example.com/start");
  EXPECT_EQ(t.device.openedUrls, std::vector<std::string>{"https://example.com/start"});
  EXPECT_FALSE(panel.activeSelf());
}

TEST_F(LoadingGameManagerTest, PlayClosesThePanel) {
  platform::GameObject& panel = OpenMenu();
  panel.GetComponent<game::LoadingGame_Manager>()->btnPlayClick();
  EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
