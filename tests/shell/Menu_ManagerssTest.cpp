/*
 * Tests a menu: which level buttons are open, what play, exit and the links do, and which ads are
 * requested on the way. Open(int) stores the unlock level first and builds the scene afterwards,
 * so the menu finds the level in place when it starts. RecordingAds takes the place of the ad
 * facade when a test sets withAds; otherwise the menu has to work with no ad manager in the scene.
 */
#include "shell/Menu_Managerss.h"

#include <gtest/gtest.h>

#include "ads/Game_adsHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "progress/Preferences.h"
#include "progress/PrefsManager.h"
#include "support/TestEngine.h"

namespace {

constexpr int kButtons = 4;

// An ad facade that writes down the menu's calls in order.
class RecordingAds : public game::Game_adsHandler {
 public:
  std::vector<std::string> calls;
  // The position is recorded as its enum number, so an entry reads "small 0". Reordering
  // AdPosition would change the expected strings.
  void ShowSmallBanner(game::AdPosition pos) override { calls.push_back("small " + std::to_string(static_cast<int>(pos))); }
  void ShowMediumBanner(game::AdPosition pos) override { calls.push_back("medium " + std::to_string(static_cast<int>(pos))); }
  void ShowInterstitial() override { calls.push_back("interstitial"); }
};

class MenuManagerssTest : public ::testing::Test {
 protected:
  void Open(int unlockLevel) {
    game::Preferences::Instance().Load();
    // The unlock comes after Load so that loading cannot overwrite it, and before OpenScene
    // because the button row is built from it.
    game::Preferences::Instance().UnlockLevel(unlockLevel);
    t.engine.SetBuildList({{"Menu", [this] { Build(); }}, {"Other", {}}, {"LoadingScreen", {}}});
    t.engine.OpenScene(0);
    t.Tick();
  }

  void Build() {
    // The ads object is created ahead of the menu, so it already exists when the menu makes its
    // first request.
    if (withAds) ads = &platform::GameObject::Create("Ads")->AddComponent<RecordingAds>();
    menu = &platform::GameObject::Create("Menu")->AddComponent<game::Menu_Managerss>();
    menu->popupExit = platform::GameObject::Create("Exit");
    menu->popupExit->SetActive(false);
    for (int i = 0; i < kButtons; ++i) {
      auto& button = platform::GameObject::Create("Level_" + std::to_string(i))->AddComponent<platform::Button>();
      platform::GameObject::Create("_lock", &button.gameObject());
      menu->Levels.emplace_back(&button);
    }
  }

  // Despite the shared name, this overload opens nothing. It returns whether the button at index
  // can be pressed and reports through lockShown whether its "_lock" child is visible.
  bool Open(int index, bool& lockShown) const {
    platform::Button& button = *menu->Levels[static_cast<std::size_t>(index)];
    lockShown = button.gameObject().Find("_lock")->activeSelf();
    return button.interactable;
  }

  testsupport::TestEngine t;
  game::Menu_Managerss* menu = nullptr;
  bool withAds = false;
  RecordingAds* ads = nullptr;
};

struct LockCase {
  int unlockLevel;
  int openButtons;
};

class MenuLevelRowTest : public MenuManagerssTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(MenuLevelRowTest, ButtonsUpToTheUnlockedLevelAreOpenAndTheRestShowTheirLock) {
  Open(GetParam().unlockLevel);
  for (int i = 0; i < kButtons; ++i) {
    bool lockShown = false;
    const bool open = Open(i, lockShown);
    EXPECT_EQ(open, i < GetParam().openButtons) << "button " << i;
    EXPECT_EQ(lockShown, !open) << "button " << i;
  }
}

// Levels count from zero, so unlock level n leaves n + 1 buttons open: 2 opens buttons 0, 1 and 2.
// The number is capped by the row, so kButtons + 5, which is 9, still opens just 4.
INSTANTIATE_TEST_SUITE_P(UnlockLevels, MenuLevelRowTest,
                         ::testing::Values(LockCase{0, 1}, LockCase{2, 3}, LockCase{kButtons - 1, kButtons},
                                           LockCase{kButtons + 5, kButtons}));

TEST_F(MenuManagerssTest, PlayStoresTheLevelAndGoesToTheLoadingScreen) {
  Open(0);
  menu->OnClickPlay(2);
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 2);
  // The level is stored within the click, but the new scene is looked for only after a frame has
  // run.
  t.Tick();
  EXPECT_EQ(t.engine.activeScene().name(), "LoadingScreen");
}

TEST_F(MenuManagerssTest, TheMenuAsksForItsAdsThroughTheFacadeInOrder) {
  withAds = true;
  Open(0);
  menu->OnClickExit();
  menu->OnClickPlay(0);
  // The recorder is listening from the moment the scene starts, so the list covers opening, exit
  // and play together. Comparing the whole list makes an extra, missing or swapped request fail.
  EXPECT_EQ(ads->calls, (std::vector<std::string>{"small 0", "medium 5", "interstitial", "interstitial", "medium 5"}));
}

TEST_F(MenuManagerssTest, ExitShowsThePopupEvenWithoutAnAdManager) {
  Open(0);
  menu->OnClickExit();
  EXPECT_TRUE(menu->popupExit->activeSelf());
}

TEST_F(MenuManagerssTest, TheLinksOpenTheirSettings) {
  Open(0);
  menu->OnClickRateus();
  menu->Moregames();
  menu->OnClickPrivcyPolicy();
  EXPECT_EQ(t.device.openedUrls,
            (std::vector<std::string>{"market://details?id=com.huntgame.monsterhunt",
                                      "market://search?q=pub:Example%20Studio", "https://example.com/privacy"}));
}

}  // namespace
