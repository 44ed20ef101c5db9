/*
 * Tests a rating prompt that counts checks and shows its panel on every fourth one until the
 * player has rated. The prompt is reached through a static instance that survives scene changes,
 * and the rating is kept in the preferences under isRated.
 */
#include "shell/RateUS_Popup.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "support/TestEngine.h"

namespace {

class RateUSPopupTest : public ::testing::Test {
 protected:
  RateUSPopupTest() {
    // A leftover instance would make the popup built below look like a second copy, which destroys
    // itself, so this must be cleared before the scene opens.
    game::RateUS_Popup::instance = nullptr;
    t.engine.SetBuildList({{"Menu", [] { Build(); }}, {"Other", {}}});
    t.engine.OpenScene(0);
    t.Tick();
    prompt = game::RateUS_Popup::instance;
  }
  ~RateUSPopupTest() override { game::RateUS_Popup::instance = nullptr; }

  static void Build() {
    platform::GameObject& object = *platform::GameObject::Create("RatePrompt");
    auto& popup = object.AddComponent<game::RateUS_Popup>();
    popup.popUp = platform::GameObject::Create("Panel", &object);
    popup.popUp->SetActive(false);
  }

  // Runs `checks` checks; the numbers (1-based) on which the prompt showed.
  std::vector<int> Check(int checks) {
    std::vector<int> shown;
    for (int i = 1; i <= checks; ++i) {
      prompt->CheckRateUS();
      if (prompt->popUp->activeSelf()) shown.push_back(i);
      // Dismissing after each check hides the panel, so a showing is counted once. It does not
      // restart the count: the next showing still comes four checks later.
      prompt->btnNoClick();
    }
    return shown;
  }

  testsupport::TestEngine t;
  game::RateUS_Popup* prompt = nullptr;
};

TEST_F(RateUSPopupTest, ShowsOnEveryFourthCheck) { EXPECT_EQ(Check(12), (std::vector<int>{4, 8, 12})); }

TEST_F(RateUSPopupTest, NeverShowsAgainOnceRated) {
  // These four checks use up the first showing; the four calls after them reach the eighth check,
  // so the prompt is up when it is rated.
  Check(4);
  prompt->CheckRateUS();
  prompt->CheckRateUS();
  prompt->CheckRateUS();
  prompt->CheckRateUS();
  prompt->btnRateClick();
  EXPECT_FALSE(prompt->popUp->activeSelf());
  EXPECT_EQ(t.prefs.GetInt("isRated", 0), 1);
  EXPECT_EQ(t.device.openedUrls, std::vector<std::string>{"market://details?id=com.huntgame.monsterhunt"});
  EXPECT_TRUE(Check(12).empty());
}

TEST_F(RateUSPopupTest, ARatingStoredInAnEarlierRunKeepsItOff) {
  // The prompt has already started by now, so the stored rating must be looked up at check time
  // and not just once at start.
  t.prefs.SetInt("isRated", 1);
  EXPECT_TRUE(Check(8).empty());
}

TEST_F(RateUSPopupTest, SurvivesSceneLoadsAndASecondCopyIsDestroyed) {
  t.engine.OpenScene(1);
  t.Tick();
  EXPECT_EQ(game::RateUS_Popup::instance, prompt);
  // Scene 0 builds another popup here. The unchanged instance and the count of one show that the
  // newcomer is the copy that goes.
  t.engine.OpenScene(0);
  t.Tick();
  EXPECT_EQ(game::RateUS_Popup::instance, prompt);
  EXPECT_EQ(platform::Object::FindObjectsOfType<game::RateUS_Popup>(true).size(), 1U);
}

}  // namespace
