/*
 * Walks through the menu's screens by calling the manager's click handlers directly and checking
 * which panels are on. The fixture builds plain empty panels in a scene, wires them to the manager
 * and runs one frame, so each test begins on the main menu. Moving between the screens swaps
 * panels, whereas the dialogs open on top, and the quit dialog also blocks the canvas below.
 * Quitting and opening links are observed on the test device.
 */
#include "shell/Game_UIManager.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/TestEngine.h"

namespace {

// A menu of plain panels, the buttons' targets, and one control on the main canvas.
class GameUIManagerTest : public ::testing::Test {
 protected:
  GameUIManagerTest() {
    t.engine.SetBuildList({{"Menu", [this] { Build(); }}});
    // Stopped before the scene opens, as if a paused game had been left, so a normal speed later
    // proves that the manager restored it.
    platform::Time::SetTimeScale(0.0F);
    t.engine.OpenScene(0);
    t.Tick();
  }

  void Build() {
    platform::GameObject& canvas = *platform::GameObject::Create("Canvas");
    auto& group = canvas.AddComponent<platform::CanvasGroup>();
    // A probe: whether its Click() is accepted tells if the main canvas takes input.
    control = &platform::GameObject::Create("Control", &canvas)->AddComponent<platform::Button>();
    ui = &platform::GameObject::Create("Manager")->AddComponent<game::Game_UIManager>();
    ui->mainCanvas = &group;
    ui->mainMenu = platform::GameObject::Create("MainMenu", &canvas);
    ui->gunSelection = platform::GameObject::Create("GunSelection", &canvas);
    ui->levelsSelection = platform::GameObject::Create("LevelSelection", &canvas);
    ui->loading = platform::GameObject::Create("Loading", &canvas);
    // The dialogs are created outside the canvas, so blocking the canvas group does not block the
    // dialog that has to be answered.
    ui->quitDialog = platform::GameObject::Create("Quit");
    ui->rateUsDialog = platform::GameObject::Create("RateUs");
    ui->moreGamesDialog = platform::GameObject::Create("MoreGames");
    // Loading and the dialogs start hidden. The gun and level panels are left on, so finding them
    // off later is the manager's own work.
    ui->loading->SetActive(false);
    ui->quitDialog->SetActive(false);
    ui->rateUsDialog->SetActive(false);
    ui->moreGamesDialog->SetActive(false);
  }

  bool Shown(const platform::Ref<platform::GameObject>& panel) const { return panel->activeSelf(); }

  testsupport::TestEngine t;
  game::Game_UIManager* ui = nullptr;
  platform::Button* control = nullptr;
};

TEST_F(GameUIManagerTest, OpensOnTheMainMenuAtNormalSpeed) {
  EXPECT_TRUE(Shown(ui->mainMenu));
  EXPECT_FALSE(Shown(ui->gunSelection));
  EXPECT_FALSE(Shown(ui->levelsSelection));
  EXPECT_EQ(platform::Time::timeScale(), 1.0F);
}

TEST_F(GameUIManagerTest, ThePathIntoALevelGoesThroughTheGunShopAndLevelSelection) {
  ui->OnClickPlay();
  EXPECT_FALSE(Shown(ui->mainMenu));
  EXPECT_TRUE(Shown(ui->gunSelection));
  ui->OnClickGunSelectionPlay();
  EXPECT_FALSE(Shown(ui->gunSelection));
  EXPECT_TRUE(Shown(ui->levelsSelection));
  ui->loadingOn();
  EXPECT_FALSE(Shown(ui->levelsSelection));
  EXPECT_TRUE(Shown(ui->loading));
}

TEST_F(GameUIManagerTest, BackFromLevelSelectionLandsOnTheMainMenuNotTheGunShop) {
  ui->OnClickPlay();
  ui->OnClickGunSelectionPlay();
  // Back does not retrace the path one step at a time; it skips the gun shop.
  ui->OnClickBack();
  EXPECT_TRUE(Shown(ui->mainMenu));
  EXPECT_FALSE(Shown(ui->gunSelection));
  EXPECT_FALSE(Shown(ui->levelsSelection));
}

TEST_F(GameUIManagerTest, BackFromTheGunShopLandsOnTheMainMenu) {
  ui->OnClickPlay();
  ui->OnClickGunSelectionBack();
  EXPECT_TRUE(Shown(ui->mainMenu));
  EXPECT_FALSE(Shown(ui->gunSelection));
}

TEST_F(GameUIManagerTest, TheQuitDialogDisablesTheMainCanvasUntilNo) {
  ui->OnClickExit();
  EXPECT_TRUE(Shown(ui->quitDialog));
  EXPECT_FALSE(control->Click()) << "the canvas's controls ignore clicks";
  ui->OnClickNo();
  EXPECT_FALSE(Shown(ui->quitDialog));
  // The click has to work again after No, or the menu would stay dead behind a closed dialog.
  EXPECT_TRUE(control->Click());
}

TEST_F(GameUIManagerTest, YesQuitsTheApplication) {
  ui->OnClickExit();
  ui->OnClickYes();
  EXPECT_TRUE(t.device.quitRequested);
}

TEST_F(GameUIManagerTest, DialogsOpenAndTheirCloseButtonHidesThem) {
  ui->OnClickRateUs();
  ui->OnClickMoreGames();
  EXPECT_TRUE(Shown(ui->rateUsDialog));
  EXPECT_TRUE(Shown(ui->moreGamesDialog));
  ui->objectDeactive(ui->rateUsDialog.get());
  // Null is accepted and does nothing, so a close button without a target is harmless.
  ui->objectDeactive(nullptr);
  EXPECT_FALSE(Shown(ui->rateUsDialog));
}

TEST_F(GameUIManagerTest, ReactivationReturnsToTheMainMenu) {
  ui->OnClickPlay();
  // Switching the manager off and on must reset the screens, whichever panel was open before.
  ui->gameObject().SetActive(false);
  ui->gameObject().SetActive(true);
  EXPECT_TRUE(Shown(ui->mainMenu));
  EXPECT_FALSE(Shown(ui->gunSelection));
}

TEST_F(GameUIManagerTest, RateUsOpensTheStorePageOfTheRunningApp) {
  // Set after the scene has opened, so the link has to be built from the identifier at the time of
  // the click.
  t.device.identifier = "org.example.hunt";
  ui->OnRateUs();
  ui->OnClickPrivacyPolicy();
  EXPECT_EQ(t.device.openedUrls,
            (std::vector<std::string>{"market://details?id=org.example.hunt", "https://example.com/privacy"}));
}

}  // namespace
