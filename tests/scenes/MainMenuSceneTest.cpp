// The real menu scene: its panels, the gun shop from data/guns.json, the level
// buttons from data/levels.json and the road from the menu into a level.

#include "scenes/MainMenuScene.h"

#include <gtest/gtest.h>

#include "hunting/WeaponSelection.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/PrefsManager.h"
#include "scenes/GameContent.h"
#include "shell/LoadingGame_Manager.h"
#include "support/TestEngine.h"

namespace {

class MainMenuSceneTest : public ::testing::Test {
 protected:
  MainMenuSceneTest() {
    game::LoadingGame_Manager::isDisplayed = true;  // the start panel was seen in an earlier scene load
    scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
    t.OpenGameScene(1);
    t.Tick();
  }
  ~MainMenuSceneTest() override {
    game::LoadingGame_Manager::isDisplayed = false;
    game::WeaponSelection::instance = nullptr;
  }

  platform::GameObject* Find(std::string_view path) const { return t.engine.FindPath(path); }
  bool Active(std::string_view path) const {
    platform::GameObject* object = Find(path);
    return object != nullptr && object->activeInHierarchy();
  }
  bool Click(std::string_view path) {
    platform::GameObject* object = Find(path);
    if (object == nullptr) return false;
    auto* button = object->GetComponent<platform::Button>();
    const bool clicked = button != nullptr && button->Click();
    t.Tick();
    return clicked;
  }

  testsupport::TestEngine t;
};

TEST_F(MainMenuSceneTest, OpensOnTheMainMenuWithOneEntryPerGunAndOneButtonPerLevel) {
  EXPECT_TRUE(Active("Canvas/MainMenu"));
  EXPECT_FALSE(Active("Canvas/GunSelection"));
  EXPECT_FALSE(Active("Canvas/LevelSelection"));
  const auto guns = scenes::GameContent::LoadGuns();
  const auto levels = scenes::GameContent::LoadLevels();
  ASSERT_GE(guns.size(), 5U);
  EXPECT_NE(Find("Canvas/GunSelection/Controls/Entries/Gun_" + std::to_string(guns.size() - 1)), nullptr);
  EXPECT_NE(Find("Canvas/LevelSelection/Levels/Level_" + std::to_string(levels.size() - 1)), nullptr);
  EXPECT_NE(Find("Canvas/MainMenu/LevelRow/Level_" + std::to_string(levels.size() - 1) + "/_lock"), nullptr);
}

TEST_F(MainMenuSceneTest, ThePlayerWalksFromTheMenuThroughTheShopIntoTheFirstLevel) {
  ASSERT_TRUE(Click("Canvas/MainMenu/PlayButton"));
  EXPECT_TRUE(Active("Canvas/GunSelection"));
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 10000) << "the shop's first opening seeds the run";
  EXPECT_EQ(Find("Canvas/GunSelection/Cash")->GetComponent<platform::Text>()->text, "10000");
  ASSERT_TRUE(Click("Canvas/GunSelection/Controls/Entries/Gun_1/PlayButton"));
  EXPECT_TRUE(Active("Canvas/LevelSelection"));
  EXPECT_FALSE(Find("Canvas/LevelSelection/Levels/Level_1")->GetComponent<platform::Button>()->IsInteractable());
  ASSERT_TRUE(Click("Canvas/LevelSelection/Levels/Level_0"));
  EXPECT_TRUE(Active("Canvas/LoadingPanel"));
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 0);
  t.Advance(3.0F);
  EXPECT_EQ(t.engine.activeScene().name(), "Gamesscene");
}

TEST_F(MainMenuSceneTest, BuyingAGunInTheShopSpendsItsPrice) {
  Click("Canvas/MainMenu/PlayButton");
  const auto guns = scenes::GameContent::LoadGuns();
  ASSERT_TRUE(Click("Canvas/GunSelection/Controls/GunButton_2"));
  ASSERT_TRUE(Click("Canvas/GunSelection/Controls/Entries/Gun_2/BuyButton"));
  ASSERT_TRUE(Click("Canvas/GunSelection/BuyPopup/Box/YesButton"));
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 10000 - guns[2].price);
  EXPECT_TRUE(Active("Canvas/GunSelection/Controls/Entries/Gun_2/PlayButton"));
  EXPECT_EQ(game::PrefsManager::getSelectedGun(), 2);
}

TEST_F(MainMenuSceneTest, TheQuitDialogStaysUsableWhileTheMainCanvasIsOff) {
  ASSERT_TRUE(Click("Canvas/MainMenu/ExitButton"));
  EXPECT_TRUE(Active("DialogCanvas/QuitDialog"));
  EXPECT_FALSE(Click("Canvas/MainMenu/PlayButton"));
  ASSERT_TRUE(Click("DialogCanvas/QuitDialog/Box/NoButton"));
  EXPECT_FALSE(Active("DialogCanvas/QuitDialog"));
  EXPECT_TRUE(Click("Canvas/MainMenu/PlayButton"));
}

TEST_F(MainMenuSceneTest, TheSoundButtonWritesTrueThenFalse) {
  ASSERT_TRUE(Click("Canvas/MainMenu/SoundButton"));
  EXPECT_EQ(t.prefs.GetString("Sounds"), "True");
  EXPECT_EQ(Find("Canvas/MainMenu/SoundButton/Text")->GetComponent<platform::Text>()->text, "Sound: On");
  ASSERT_TRUE(Click("Canvas/MainMenu/SoundButton"));
  EXPECT_EQ(t.prefs.GetString("Sounds"), "False");
}

TEST_F(MainMenuSceneTest, ContinueGoesToTheLoadingScreenWithTheCurrentLevel) {
  game::PrefsManager::setCurrentLevel(1);
  ASSERT_TRUE(Click("Canvas/PlayButton"));
  EXPECT_EQ(t.engine.activeScene().name(), "LoadingScreen");
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 1);
}

}  // namespace
