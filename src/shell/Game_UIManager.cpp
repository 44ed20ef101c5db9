/*
 * Moves between menu panels by hiding the one being left and showing the next, with no record of
 * the current panel: each handler assumes it is called from the panel its button sits on. Unset
 * panels are skipped by `Show`, so a scene may leave some out. The quit dialog also switches the
 * main canvas group's input off and on.
 */
#include "shell/Game_UIManager.h"

#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "shell/OutboundLinks.h"

namespace game {

// The time scale is global state, so a value set by an earlier scene would otherwise still apply
// in the menu.
void Game_UIManager::Awake() { platform::Time::SetTimeScale(1.0F); }

void Game_UIManager::OnEnable() {
  // Just these three panels are reset; the loading panel and the dialogs keep whatever state they
  // had.
  Show(mainMenu, true);
  Show(gunSelection, false);
  Show(levelsSelection, false);
}

void Game_UIManager::OnClickPlay() {
  Show(mainMenu, false);
  Show(gunSelection, true);
}

void Game_UIManager::OnClickGunSelectionPlay() {
  Show(gunSelection, false);
  Show(levelsSelection, true);
}

void Game_UIManager::OnClickGunSelectionBack() {
  Show(gunSelection, false);
  Show(mainMenu, true);
}

void Game_UIManager::OnClickBack() {
  Show(mainMenu, true);
  Show(levelsSelection, false);
}

void Game_UIManager::loadingOn() {
  Show(levelsSelection, false);
  Show(loading, true);
}

void Game_UIManager::OnClickExit() {
  Show(quitDialog, true);
  // Input on the main canvas stays off while the dialog is up; `OnClickNo` is what turns it back
  // on.
  SetCanvasInteractable(false);
}

void Game_UIManager::OnClickYes() { platform::Application::Quit(); }

void Game_UIManager::OnClickNo() {
  Show(quitDialog, false);
  SetCanvasInteractable(true);
}

void Game_UIManager::OnClickRateUs() { Show(rateUsDialog, true); }

void Game_UIManager::OnClickMoreGames() { Show(moreGamesDialog, true); }

void Game_UIManager::objectDeactive(platform::GameObject* dialog) {
  if (dialog != nullptr) dialog->SetActive(false);
}

void Game_UIManager::OnRateUs() { platform::Application::OpenURL(OutboundLinks::GameStorePage()); }

// The design leaves this button without an address; the privacy policy is what a player expects.
void Game_UIManager::OnClickPrivacyPolicy() { platform::Application::OpenURL(OutboundLinks::PrivacyPolicy()); }

void Game_UIManager::Show(const platform::Ref<platform::GameObject>& panel, bool visible) {
  if (panel) panel->SetActive(visible);
}

void Game_UIManager::SetCanvasInteractable(bool interactable) {
  if (mainCanvas) mainCanvas->interactable = interactable;
}

}  // namespace game
