// Play as the shortcut keys and the window's mouse capture see it: the game
// scene's HUD with none of its dialogs up, followed through the HUD's own
// note of itself rather than a search of the scene.

#include "scenes/ControlShortcuts.h"

#include <gtest/gtest.h>

#include "levels/GamePenals_controler.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "progress/PrefsManager.h"
#include "scenes/GameContent.h"
#include "shell/ControlsPage.h"
#include "support/GameSceneRig.h"
#include "support/TestEngine.h"

namespace {

using GameScene = testsupport::GameSceneRig;

game::GamePenals_controler& Hud() {
  auto* hud = platform::Object::FindObjectOfType<game::GamePenals_controler>();
  EXPECT_NE(hud, nullptr);
  return *hud;
}

void CloseStartDialog() {
  if (Hud().levelsStartDialog) Hud().levelsStartDialog->SetActive(false);
}

TEST(ControlShortcutsPlaying, HoldsWithTheHudUpAndNoDialogAndEndsWithEachDialog) {
  GameScene scene;
  CloseStartDialog();
  ASSERT_TRUE(scenes::ControlShortcuts::Playing());
  for (auto* dialog : {&Hud().pauseDialog, &Hud().gameOverDialog, &Hud().levelCompleteDialog}) {
    ASSERT_TRUE(*dialog);
    (*dialog)->SetActive(true);
    EXPECT_FALSE(scenes::ControlShortcuts::Playing()) << (*dialog)->name();
    (*dialog)->SetActive(false);
    EXPECT_TRUE(scenes::ControlShortcuts::Playing()) << (*dialog)->name();
  }
}

// The settings panel and its controls page note themselves as they are shown
// and hidden; play holds only while neither is up, and a key awaited by the
// controls page is no shortcut.
TEST(ControlShortcutsPlaying, EndsWhileTheSettingsPanelIsShownAndTheControlsPageWaitsOnlyWhileShown) {
  GameScene scene;
  CloseStartDialog();
  platform::GameObject* panel = scene.t.engine.FindPath("Canvas/SettingsPanel");
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  EXPECT_FALSE(scenes::ControlShortcuts::Playing());
  EXPECT_FALSE(game::ControlsPage::AnyWaiting());
  auto* page = panel->GetComponentInChildren<game::ControlsPage>(true);
  ASSERT_NE(page, nullptr);
  page->gameObject().SetActive(true);
  page->Choose(0);
  EXPECT_TRUE(game::ControlsPage::AnyWaiting());
  panel->SetActive(false);
  EXPECT_FALSE(game::ControlsPage::AnyWaiting());
  EXPECT_TRUE(scenes::ControlShortcuts::Playing());
}

TEST(ControlShortcutsPlaying, EndsWhenTheHudIsHiddenOrDestroyedAndFollowsTheNextScenesHud) {
  GameScene scene;
  CloseStartDialog();
  platform::GameObject& hud = Hud().gameObject();
  hud.SetActive(false);
  EXPECT_FALSE(scenes::ControlShortcuts::Playing());
  hud.SetActive(true);
  ASSERT_TRUE(scenes::ControlShortcuts::Playing());
  platform::Object::Destroy(&hud);
  EXPECT_FALSE(scenes::ControlShortcuts::Playing()) << "a HUD on its way out is not play";
  scene.t.OpenGameScene(3);
  scene.t.Tick(2);
  CloseStartDialog();
  EXPECT_TRUE(scenes::ControlShortcuts::Playing());
}

TEST(ControlShortcutsPlaying, IsNotPlayOutsideTheGameScene) {
  scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
  testsupport::TestEngine t;
  t.prefs.SetInt("firsttime", 1);
  t.OpenGameScene(1);
  t.Tick(2);
  EXPECT_FALSE(scenes::ControlShortcuts::Playing());
}

}  // namespace
