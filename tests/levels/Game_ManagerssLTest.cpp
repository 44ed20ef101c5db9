/*
 * Checks how a level button on the menu draws itself from the progress store and what a press
 * does. The fixture registers a menu scene whose build callback creates the button switched off.
 * Tests write the progress they need through PrefsManager and then call Show, which activates the
 * button and runs a tick, so the store must be filled before Show. The assertions read the
 * button's own texts, lock and stars.
 */
#include "levels/Game_ManagerssL.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "progress/PrefsManager.h"
#include "support/TestEngine.h"

namespace {

constexpr int kStars = 3;

// One level button with its texts, lock and three stars, built inactive so
// the test stores the level's state before the first showing.
class GameManagerssLTest : public ::testing::Test {
 protected:
  GameManagerssLTest() {
    // The menu's callback fills in button and level, so both are null until the scene has been
    // opened and ticked. The second scene has no callback, because only its name matters to the
    // press test.
    t.engine.SetBuildList({{"Menu", [this] { Build(); }}, {"Gamesscene", {}}});
    t.engine.OpenScene(0);
    t.Tick();
  }

  void Build() {
    button = platform::GameObject::Create("Level_1");
    // The level's levelButton field is never assigned in Build although the tests read it, so the
    // level has to find this component by itself.
    button->AddComponent<platform::Button>();
    level = &button->AddComponent<game::Game_ManagerssL>();
    // Levels are numbered from 0 in the store and from 1 on the label, so level 1 shows "2".
    level->levelNo = 1;
    level->levelTxt = &platform::GameObject::Create("Number", button)->AddComponent<platform::Text>();
    level->levelTimeText = &platform::GameObject::Create("Time", button)->AddComponent<platform::Text>();
    level->levelLock = platform::GameObject::Create("Lock", button);
    level->starPanel = platform::GameObject::Create("Stars", button);
    for (int i = 0; i < kStars; ++i) level->star.emplace_back(platform::GameObject::Create("Star", level->starPanel.get()));
    level->starPanel->SetActive(false);
    button->SetActive(false);
  }

  void Show() {
    button->SetActive(true);
    t.Tick();
  }

  // Counts each star's own active flag, whatever the state of the star panel above it.
  int LitStars() const {
    int lit = 0;
    for (const auto& star : level->star) lit += star->activeSelf() ? 1 : 0;
    return lit;
  }

  testsupport::TestEngine t;
  platform::GameObject* button = nullptr;
  game::Game_ManagerssL* level = nullptr;
};

TEST_F(GameManagerssLTest, ALockedLevelShowsItsLockAndNumberAndCannotBePressed) {
  Show();
  EXPECT_TRUE(level->levelLock->activeSelf());
  EXPECT_FALSE(level->levelButton->interactable);
  EXPECT_EQ(level->levelTxt->text, "2");
}

TEST_F(GameManagerssLTest, AnOpenLevelNeverWonShowsThePlaceholderAndNoStars) {
  game::PrefsManager::setCurrentLevelStatus(1, game::PrefsManager::unLocked);
  Show();
  EXPECT_FALSE(level->levelLock->activeSelf());
  EXPECT_TRUE(level->levelButton->interactable);
  EXPECT_EQ(level->levelTimeText->text, "--:--");
  EXPECT_EQ(LitStars(), 0);
}

struct WonCase {
  int stars;
  int lit;
};

class GameManagerssLWonTest : public GameManagerssLTest, public ::testing::WithParamInterface<WonCase> {};

TEST_P(GameManagerssLWonTest, AWonLevelShowsItsBestTimeAndStoredStars) {
  game::PrefsManager::setCurrentLevelStatus(1, game::PrefsManager::unLocked);
  game::PrefsManager::setLevelCompleteStatus(1, game::PrefsManager::completed);
  game::PrefsManager::setLevelBestTime(1, 95);
  game::PrefsManager::setLevelsStars(1, GetParam().stars);
  Show();
  EXPECT_EQ(level->levelTimeText->text, "95 sec");
  EXPECT_TRUE(level->starPanel->activeSelf());
  EXPECT_EQ(LitStars(), GetParam().lit);
}

// A stored count of 7 lights 3 stars, since the button has no more than that, and 0 lights none
// even though the level was won.
INSTANTIATE_TEST_SUITE_P(Stars, GameManagerssLWonTest,
                         ::testing::Values(WonCase{2, 2}, WonCase{0, 0}, WonCase{3, 3}, WonCase{7, 3}));

TEST_F(GameManagerssLTest, EveryShowingReadsTheStoreAgain) {
  game::PrefsManager::setCurrentLevelStatus(1, game::PrefsManager::unLocked);
  Show();
  // Without switching the button off, the second Show would activate something already active and
  // prove nothing about reading again.
  button->SetActive(false);
  game::PrefsManager::setLevelCompleteStatus(1, game::PrefsManager::completed);
  game::PrefsManager::setLevelBestTime(1, 95);
  game::PrefsManager::setLevelsStars(1, 2);
  Show();
  EXPECT_EQ(level->levelTimeText->text, "95 sec");
  EXPECT_EQ(LitStars(), 2);
}

TEST_F(GameManagerssLTest, PressingStoresTheLevelAndLoadsTheGame) {
  game::PrefsManager::setCurrentLevelStatus(1, game::PrefsManager::unLocked);
  Show();
  level->loadLevel();
  // The chosen level is stored during the press itself, while the scene change is given a second
  // to take place.
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 1);
  t.Advance(1.0F);
  EXPECT_EQ(t.engine.activeScene().name(), "Gamesscene");
}

}  // namespace
