/*
 * Decides at start between the privacy panel and the menu; both ways to the menu go through
 * loadMe(), which hides the panel and starts the timed load.
 */
#include "shell/load_menu.h"

#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/StoredKeys.h"

namespace game {
namespace {

constexpr int kMenuScene = 1;

}  // namespace

void load_menu::Start() {
  if (platform::PlayerPrefs::GetInt(StoredKeys::PrivacyShown, 0) == 1) {
    if (PrivacyPanel) PrivacyPanel->SetActive(false);
    loadMe();
    return;
  }
  // No load starts on this path: the wait begins when the accept button calls loadMe().
  if (PrivacyPanel) PrivacyPanel->SetActive(true);
  // Stored before the player answers: the panel shows once, whatever they do.
  platform::PlayerPrefs::SetInt(StoredKeys::PrivacyShown, 1);
}

void load_menu::loadMe() {
  if (PrivacyPanel) PrivacyPanel->SetActive(false);
  StartRoutine(OpenMenuAfterWait());
}

platform::Routine load_menu::OpenMenuAfterWait() {
  co_await platform::WaitSeconds{kWaitBeforeMenu};
  platform::SceneManager::LoadScene(kMenuScene);
}

}  // namespace game
