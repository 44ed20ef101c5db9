// The real menu scene: its panels, the gun shop from data/guns.json, the level
// buttons from data/levels.json and the road from the menu into a level.

#include "scenes/MainMenuScene.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "ads/Game_adsHandler.h"
#include "hunting/WeaponSelection.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "progress/PrefsManager.h"
#include "scenes/GameContent.h"
#include "shell/LoadingGame_Manager.h"
#include "shell/MoreGame.h"
#include "shell/SoundToggle.h"
#include "support/TestEngine.h"

namespace {

// A rewarded video always ready, whose reward comes as soon as it is shown.
class InstantRewardAds : public game::Game_adsHandler {
 public:
  // Being ready without condition sends a request for a video down the reward path, the opposite
  // of a scene with no ready handler.
  bool IsRewardedAdReady() override { return true; }
  // The reward runs inside this call, not on a later frame, so its effects are in place by the
  // time the click that asked for the video returns.
  void ShowRewardedVideo(RewardUserDelegate reward) override { reward(); }
};

// Each test starts from scene 1, opened and ticked once, and drives it by object path through
// Find, Active, Text and Click. The preferences are reached through the engine member or the
// PrefsManager statics, and a test that needs earlier progress writes it before the click that
// shows it.
class MainMenuSceneTest : public ::testing::Test {
 protected:
  // Both statics are set before the scene opens, so whatever reads them during the opening or the
  // first frame sees these values.
  MainMenuSceneTest() {
    game::LoadingGame_Manager::isDisplayed = true;  // the start panel was seen in an earlier scene load
    scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
    t.OpenGameScene(1);
    t.Tick();
  }
  // These statics outlive the fixture and would leak into the next test. The body runs before the
  // engine member is destroyed, so they are cleared while the scene's objects can still exist.
  ~MainMenuSceneTest() override {
    game::LoadingGame_Manager::isDisplayed = false;
    game::WeaponSelection::instance = nullptr;
    game::MoreGame::MoreGameLinks.clear();
  }

  platform::GameObject* Find(std::string_view path) const { return t.engine.FindPath(path); }
  // False covers both a missing object and one that is there but not active in the hierarchy. A
  // check that something is hidden therefore leans on the path being spelled right.
  bool Active(std::string_view path) const {
    platform::GameObject* object = Find(path);
    return object != nullptr && object->activeInHierarchy();
  }
  // Neither the object nor its component is checked for null, so the path must lead to an object
  // that carries a Text.
  std::string Text(std::string_view path) const { return Find(path)->GetComponent<platform::Text>()->text; }
  // False means a missing object, an object without a Button, or a button that refused the click.
  // The result is taken before the tick, so it still holds when the click leads to another scene,
  // and the tick lets the engine act on the click before the test looks again.
  bool Click(std::string_view path) {
    platform::GameObject* object = Find(path);
    if (object == nullptr) return false;
    auto* button = object->GetComponent<platform::Button>();
    const bool clicked = button != nullptr && button->Click();
    t.Tick();
    return clicked;
  }

  // GoogleTest builds a new fixture for each test, so the engine is new each time as well.
  testsupport::TestEngine t;
};

TEST_F(MainMenuSceneTest, OpensOnTheMainMenuWithOneEntryPerGunAndOneButtonPerLevel) {
  EXPECT_TRUE(Active("Canvas/MainMenu"));
  EXPECT_FALSE(Active("Canvas/GunSelection"));
  EXPECT_FALSE(Active("Canvas/LevelSelection"));
  const auto guns = scenes::GameContent::LoadGuns();
  const auto levels = scenes::GameContent::LoadLevels();
  // Checked with an assertion first because the path below subtracts one from an unsigned size.
  // With 5 guns the last entry looked for is Gun_4, and finding the last index stands for the
  // whole row.
  ASSERT_GE(guns.size(), 5U);
  EXPECT_NE(Find("Canvas/GunSelection/Controls/Entries/Gun_" + std::to_string(guns.size() - 1)), nullptr);
  EXPECT_NE(Find("Canvas/LevelSelection/Levels/Level_" + std::to_string(levels.size() - 1)), nullptr);
  EXPECT_NE(Find("Canvas/MainMenu/LevelRow/Level_" + std::to_string(levels.size() - 1) + "/_lock"), nullptr);
}

// What the level selection draws: a padlock over a locked level, star shapes lit for the stars won.
TEST_F(MainMenuSceneTest, LevelSelectionShowsPadlocksOnLockedLevelsAndStarShapesForStarsWon) {
  // The levels get three different states: level 0 is completed with two stars, level 1 is
  // unlocked but not won, and level 2 is left alone and expected to be locked. They are written
  // before the clicks that bring up the level selection.
  game::PrefsManager::setLevelCompleteStatus(0, game::PrefsManager::completed);
  game::PrefsManager::setLevelsStars(0, 2);
  game::PrefsManager::setCurrentLevelStatus(1, game::PrefsManager::unLocked);
  ASSERT_TRUE(Click("Canvas/MainMenu/PlayButton"));
  ASSERT_TRUE(Click("Canvas/GunSelection/Controls/Entries/Gun_1/PlayButton"));
  ASSERT_TRUE(Active("Canvas/LevelSelection"));
  // A missing object, image or sprite gives "(none)", so a failed comparison prints a readable
  // name instead of dereferencing null.
  const auto art = [this](std::string_view path) {
    const platform::GameObject* object = Find(path);
    const auto* image = object != nullptr ? object->GetComponent<platform::Image>() : nullptr;
    return image != nullptr && image->sprite ? image->sprite->name() : std::string("(none)");
  };

  for (const char* open : {"Level_0", "Level_1"}) EXPECT_FALSE(Active(std::string("Canvas/LevelSelection/Levels/") + open + "/Lock"));
  EXPECT_TRUE(Active("Canvas/LevelSelection/Levels/Level_2/Lock/Icon"));
  EXPECT_EQ(art("Canvas/LevelSelection/Levels/Level_2/Lock/Icon"), "Lock");
  // The menu's own level row calls its padlock _lock, not Lock. Only its picture is checked here,
  // not whether it is showing.
  EXPECT_EQ(art("Canvas/MainMenu/LevelRow/Level_2/_lock/Icon"), "Lock");
  const std::string stars = "Canvas/LevelSelection/Levels/Level_0/Stars/";
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(art(stars + "Star_" + std::to_string(i)), "Star");
    // With two stars won, Star_0 and Star_1 are active and Star_2 is not. The unlit star keeps its
    // Star sprite and is switched off, while the slot behind it stays active for all three.
    EXPECT_EQ(Active(stars + "Star_" + std::to_string(i)), i < 2);
    EXPECT_TRUE(Active(stars + "Slot_" + std::to_string(i)));
  }
  // An unlocked level without a win hides the whole Stars group, empty slots included.
  EXPECT_FALSE(Active("Canvas/LevelSelection/Levels/Level_1/Stars"));
}

// Behind the menu the map turns slowly: the menu's camera moves from frame to
// frame, round the map's middle at a steady distance, looking at it.
TEST_F(MainMenuSceneTest, TheMenusCameraCirclesTheMapBehindIt) {
  platform::GameObject* view = Find("MenuCamera");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(Find("Enviroment/Scene_03_Terrain"), nullptr);
  // Dropping the height leaves the position on the ground plane, so its length is the radius of
  // the circle round x = 0, z = 0.
  const auto flat = [](glm::vec3 at) { return glm::vec2(at.x, at.z); };
  const glm::vec3 before = view->transform().position();
  t.Tick(60);
  const glm::vec3 after = view->transform().position();
  // The three checks together describe a circle: the camera has moved more than one unit, yet its
  // radius and its height are the same as before.
  EXPECT_GT(glm::distance(before, after), 1.0F);
  EXPECT_NEAR(glm::length(flat(before)), glm::length(flat(after)), 0.01F);
  EXPECT_NEAR(before.y, after.y, 0.01F);
  // The point looked at is 6 above the ground at the middle of the map. For two unit vectors a dot
  // product above 0.99 means they are less than about 8.1 degrees apart.
  const glm::vec3 toMiddle = glm::normalize(glm::vec3(0.0F, 6.0F, 0.0F) - after);
  EXPECT_GT(glm::dot(view->transform().forward(), toMiddle), 0.99F);
}

TEST_F(MainMenuSceneTest, TheShopMarksTheGunShownAndItsBuyPromptNamesTheGunAndItsPrice) {
  ASSERT_TRUE(Click("Canvas/MainMenu/PlayButton"));
  const auto colour = [this](int gun) {
    return Find("Canvas/GunSelection/Controls/GunButton_" + std::to_string(gun))->GetComponent<platform::Image>()->color;
  };
  // The order matters for the last check in the loop. In the second pass gun 3 has just been left,
  // so comparing it with gun 0 shows that its mark was taken off; in the first pass gun 2 has not
  // been shown by a click yet.
  for (const int shown : {3, 2}) {
    SCOPED_TRACE(shown);
    ASSERT_TRUE(Click("Canvas/GunSelection/Controls/GunButton_" + std::to_string(shown)));
    for (int other = 0; other < 6; ++other) {
      if (other == shown) continue;
      EXPECT_NE(colour(shown), colour(other)) << "gun " << other;
    }
    EXPECT_EQ(colour(shown == 3 ? 2 : 3), colour(0)) << "a gun no longer shown looks like the rest again";
  }
  // The loop ends on gun 2, so this is the buy button of the gun on show.
  ASSERT_TRUE(Click("Canvas/GunSelection/Controls/Entries/Gun_2/BuyButton"));
  EXPECT_TRUE(Active("Canvas/GunSelection/BuyPopup"));
  EXPECT_EQ(Text("Canvas/GunSelection/BuyPopup/Box/Message"), "Buy the Pump Shotgun for 2500 cash?");
}

TEST_F(MainMenuSceneTest, ThePlayerWalksFromTheMenuThroughTheShopIntoTheFirstLevel) {
  ASSERT_TRUE(Click("Canvas/MainMenu/PlayButton"));
  EXPECT_TRUE(Active("Canvas/GunSelection"));
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 10000) << "the shop's first opening seeds the run";
  EXPECT_EQ(Find("Canvas/GunSelection/Cash")->GetComponent<platform::Text>()->text, "10000");
  // Gun_1 can be played on a first run without buying anything or pressing a gun button first.
  ASSERT_TRUE(Click("Canvas/GunSelection/Controls/Entries/Gun_1/PlayButton"));
  EXPECT_TRUE(Active("Canvas/LevelSelection"));
  // A fresh run leaves the second level's button in place but not interactable; only progress
  // opens it.
  EXPECT_FALSE(Find("Canvas/LevelSelection/Levels/Level_1")->GetComponent<platform::Button>()->IsInteractable());
  ASSERT_TRUE(Click("Canvas/LevelSelection/Levels/Level_0"));
  EXPECT_TRUE(Active("Canvas/LoadingPanel"));
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 0);
  // The click stores the level and shows the loading panel at once, but the scene changes only as
  // time passes, so the clock has to be moved on before the scene name is checked.
  t.Advance(3.0F);
  EXPECT_EQ(t.engine.activeScene().name(), "Gamesscene");
}

TEST_F(MainMenuSceneTest, BuyingAGunInTheShopSpendsItsPrice) {
  Click("Canvas/MainMenu/PlayButton");
  const auto guns = scenes::GameContent::LoadGuns();
  ASSERT_TRUE(Click("Canvas/GunSelection/Controls/GunButton_2"));
  ASSERT_TRUE(Click("Canvas/GunSelection/Controls/Entries/Gun_2/BuyButton"));
  ASSERT_TRUE(Click("Canvas/GunSelection/BuyPopup/Box/YesButton"));
  // The price comes from the same data the shop loads. At the 2500 shown in the buy prompt for
  // this gun, 7500 of the seeded 10000 is left.
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 10000 - guns[2].price);
  EXPECT_TRUE(Active("Canvas/GunSelection/Controls/Entries/Gun_2/PlayButton"));
  // Buying also selects the gun, with no further click needed.
  EXPECT_EQ(game::PrefsManager::getSelectedGun(), 2);
}

TEST_F(MainMenuSceneTest, TheQuitDialogStaysUsableWhileTheMainCanvasIsOff) {
  ASSERT_TRUE(Click("Canvas/MainMenu/ExitButton"));
  EXPECT_TRUE(Active("DialogCanvas/QuitDialog"));
  // The refusal is the point here: a menu button that still took clicks would open the shop behind
  // the dialog. The same button must work again once the dialog is closed.
  EXPECT_FALSE(Click("Canvas/MainMenu/PlayButton"));
  ASSERT_TRUE(Click("DialogCanvas/QuitDialog/Box/NoButton"));
  EXPECT_FALSE(Active("DialogCanvas/QuitDialog"));
  EXPECT_TRUE(Click("Canvas/MainMenu/PlayButton"));
}

TEST_F(MainMenuSceneTest, TheSoundSwitchReadsOnUntilSwitchedOffThenStoresFalseThenTrue) {
  const auto label = [this] { return Find("Canvas/MainMenu/SoundButton/Text")->GetComponent<platform::Text>()->text; };
  // With nothing stored the sound counts as on. The first press therefore stores "False", and the
  // setting is kept as the words "True" and "False", not as a number.
  EXPECT_FALSE(t.prefs.HasKey("Sounds"));
  EXPECT_EQ(label(), "Sound: On");
  ASSERT_TRUE(Click("Canvas/MainMenu/SoundButton"));
  EXPECT_EQ(t.prefs.GetString("Sounds"), "False");
  EXPECT_EQ(label(), "Sound: Off");
  EXPECT_FALSE(game::SoundToggle::SoundsOn());
  ASSERT_TRUE(Click("Canvas/MainMenu/SoundButton"));
  EXPECT_EQ(t.prefs.GetString("Sounds"), "True");
  EXPECT_EQ(label(), "Sound: On");
  EXPECT_TRUE(game::SoundToggle::SoundsOn());
}

TEST_F(MainMenuSceneTest, TheSettingsButtonOpensThePanelWhoseButtonsStoreTheirValues) {
  // Stored before the panel opens, and different from what a press would store, so the label
  // proves that the panel reads the saved value.
  t.prefs.SetInt("hunt.settings.master_volume_percent", 80);
  ASSERT_TRUE(Click("Canvas/MainMenu/SettingsButton"));
  ASSERT_TRUE(Active("DialogCanvas/SettingsPanel"));
  EXPECT_EQ(Text("DialogCanvas/SettingsPanel/Box/Volume"), "Master volume: 80%");
  struct Case {
    const char* button;
    const char* key;
    // What the key must hold after one press of the button. Volume goes from 80 to 70 and
    // sensitivity from an unstored 100 to 110, both in steps of 10; the two switches go to 1.
    int stored;
  };
  for (const Case& c : {Case{"SensitivityUp", "hunt.settings.mouse_sensitivity_percent", 110},
                        Case{"VolumeDown", "hunt.settings.master_volume_percent", 70},
                        Case{"InvertYButton", "hunt.settings.invert_y", 1},
                        Case{"FullscreenButton", "hunt.settings.fullscreen", 1}}) {
    ASSERT_TRUE(Click(std::string("DialogCanvas/SettingsPanel/Box/") + c.button)) << c.button;
    EXPECT_EQ(t.prefs.GetInt(c.key), c.stored) << c.button;
  }
  EXPECT_EQ(Text("DialogCanvas/SettingsPanel/Box/Sensitivity"), "Sensitivity: 110%");
  EXPECT_EQ(Text("DialogCanvas/SettingsPanel/Box/InvertYButton/Text"), "Invert Y: On");
  EXPECT_EQ(Text("DialogCanvas/SettingsPanel/Box/FullscreenButton/Text"), "Fullscreen: On");
  // Steps back from the 110 stored in the loop, so up and down use the same step.
  ASSERT_TRUE(Click("DialogCanvas/SettingsPanel/Box/SensitivityDown"));
  EXPECT_EQ(t.prefs.GetInt("hunt.settings.mouse_sensitivity_percent"), 100);
  ASSERT_TRUE(Click("DialogCanvas/SettingsPanel/Box/BackButton"));
  EXPECT_FALSE(Active("DialogCanvas/SettingsPanel"));
  EXPECT_TRUE(Active("Canvas/MainMenu"));
}

// Every button the menu shows, the new ones included, must stay clickable on its own.
TEST_F(MainMenuSceneTest, NoTwoMenuButtonsOverlapAtTheUsualWindowSizes) {
  // The layout is computed for each size from the scene as it stands; the scene is not reopened
  // between sizes.
  for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(960, 540)}) {
    std::vector<platform::UiLayout::Element> buttons;
    for (const auto& element : platform::UiLayout(screen).Collect()) {
      if (element.object->GetComponent<platform::Button>() != nullptr) buttons.push_back(element);
    }
    // Without this floor an empty or short list would pass the pair check. Ten buttons give 45
    // pairs, since j starts after i and each pair is compared once.
    ASSERT_GE(buttons.size(), 10U);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        const platform::UiRect& a = buttons[i].rect;
        const platform::UiRect& b = buttons[j].rect;
        // The comparisons are strict, so buttons that only share an edge, one ending at x = 100
        // and the next starting there, do not count as overlapping.
        const bool overlap = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
        EXPECT_FALSE(overlap) << buttons[i].object->name() << " and " << buttons[j].object->name() << " at "
                              << screen.x << "x" << screen.y;
      }
    }
  }
}

TEST_F(MainMenuSceneTest, ContinueGoesToTheLoadingScreenWithTheCurrentLevel) {
  // Level 1 is used because a first run starts at 0, so a reset of the progress would show. The
  // Canvas/PlayButton pressed here is not the Canvas/MainMenu/PlayButton that opens the shop.
  game::PrefsManager::setCurrentLevel(1);
  ASSERT_TRUE(Click("Canvas/PlayButton"));
  EXPECT_EQ(t.engine.activeScene().name(), "LoadingScreen");
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 1);
}

TEST_F(MainMenuSceneTest, ContinueOnAFirstRunSeedsItSoTheShopLaterKeepsTheProgress) {
  ASSERT_TRUE(Click("Canvas/PlayButton"));
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 10000);
  EXPECT_EQ(game::PrefsManager::getCurrentLevelStatus(0), "Unlocked");
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 0);
  // The player wins two levels, then comes back to the menu and opens the shop.
  game::PrefsManager::setCurrentLevel(2);
  // The 10500 expected below is the first run's 10000 plus this 500. A shop that seeded the run
  // again would also put the level back to 0 instead of 2.
  game::PrefsManager::setTotalCash(500);
  t.OpenGameScene(1);
  t.Tick();
  ASSERT_TRUE(Click("Canvas/MainMenu/PlayButton"));
  ASSERT_TRUE(Active("Canvas/GunSelection"));
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 10500);
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 2);
}

// After the answer the Close button stands alone under it, so it sits in the middle of the box.
TEST_F(MainMenuSceneTest, TheFreeCashAnswersCentreTheirLoneCloseButton) {
  struct Answer {
    // Serves both as the last part of the path under FreeCash and as the object name looked up in
    // the layout.
    const char* box;
    bool videoReady;
  };
  for (const Answer answer : {Answer{"GetReward", true}, Answer{"NotAvailable", false}}) {
    SCOPED_TRACE(answer.box);
    // The handler has to exist before the ad button is pressed. The second pass adds none and
    // expects the box that says no video is available.
    if (answer.videoReady) platform::GameObject::Create("Ads")->AddComponent<InstantRewardAds>();
    ASSERT_TRUE(Click("Canvas/MainMenu/PlayButton"));
    ASSERT_TRUE(Click("Canvas/GunSelection/Controls/FreeCashButton"));
    ASSERT_TRUE(Click("Canvas/GunSelection/FreeCash/Confirmation/ViewAdButton"));
    ASSERT_TRUE(Active(std::string("Canvas/GunSelection/FreeCash/") + answer.box));
    for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(800, 600)}) {
      const platform::UiRect* box = nullptr;
      const platform::UiRect* close = nullptr;
      // Kept in a named variable because box and close point into it and are used after the loop.
      const auto elements = platform::UiLayout(screen).Collect();
      for (const auto& element : elements) {
        if (element.object->name() == answer.box) box = &element.rect;
        if (element.object->name() == "CloseButton") close = &element.rect;
      }
      ASSERT_NE(box, nullptr);
      ASSERT_NE(close, nullptr);
      EXPECT_NEAR(close->center().x, box->center().x, 1.0F) << screen.x << "x" << screen.y;
      // Y grows downwards, so a larger y is lower on the screen: the button's top edge must be
      // under the middle of the box and its bottom edge above the box's own.
      EXPECT_GT(close->min.y, box->center().y) << "below the message";
      EXPECT_LT(close->max.y, box->max.y) << "inside the box";
    }
    ASSERT_TRUE(Click(std::string("Canvas/GunSelection/FreeCash/") + answer.box + "/CloseButton"));
    EXPECT_FALSE(Active("Canvas/GunSelection/FreeCash"));
    // Opening the scene again puts the next answer back at the main menu, where its first click
    // expects to be.
    t.OpenGameScene(1);
    t.Tick();
  }
}

// However many games the feed promotes, their slots sit side by side in the middle of the box.
TEST_F(MainMenuSceneTest, TheMoreGamesSlotsShownAreCentredInTheirBox) {
  // One, two and three links, the last feed with a link in the middle that is not a web address.
  // The number of slots is not fixed by the test, only that those laid out are centred and leave
  // no hole between them.
  const std::vector<std::vector<std::string>> feeds = {
      {"https://a.example/1"},
      {"https://a.example/1", "https://a.example/2"},
      {"https://a.example/1", "javascript:void(0)", "https://a.example/3"},
  };
  for (const auto& links : feeds) {
    SCOPED_TRACE(links.size());
    game::MoreGame::MoreGameLinks = links;
    ASSERT_TRUE(Click("Canvas/MainMenu/MoreGamesButton"));
    const auto elements = platform::UiLayout(glm::vec2(1280, 720)).Collect();
    const platform::UiRect* box = nullptr;
    std::vector<platform::UiRect> slots;
    for (const auto& element : elements) {
      const std::string& name = element.object->name();
      // Other dialogs have a Box too, so the parent's name decides. The name is tested first,
      // which keeps the parent lookup to objects that are called Box.
      if (name == "Box" && element.object->transform().parent()->gameObject().name() == "MoreGamesDialog") box = &element.rect;
      if (name.rfind("Game_", 0) == 0) slots.push_back(element.rect);
    }
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(slots.empty());
    // Relies on the slots being collected from left to right. Slots at 300 to 500 and 520 to 720
    // give (300 + 720) / 2 = 510, and their gap of 20 passes the limit of 40 below.
    const float middle = (slots.front().min.x + slots.back().max.x) * 0.5F;
    EXPECT_NEAR(middle, box->center().x, 1.0F);
    for (std::size_t i = 1; i < slots.size(); ++i) EXPECT_LT(slots[i].min.x - slots[i - 1].max.x, 40.0F) << "no gap";
    // Closes the dialog so that the next feed is read by a fresh opening.
    ASSERT_TRUE(Click("DialogCanvas/MoreGamesDialog/Box/CloseButton"));
  }
}

}  // namespace
