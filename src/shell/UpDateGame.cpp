/*
 * Compares the stored version with the running one at start and shows the popup if they differ;
 * the buttons open the store page or remove the whole object.
 */
#include "shell/UpDateGame.h"

#include <string>

#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/OutboundLinks.h"
#include "progress/StoredKeys.h"

namespace game {

void UpDateGame::Start() {
  platform::Object::DontDestroyOnLoad(&gameObject());
  if (IsUpdateRequired() && upgradePopUp) upgradePopUp->SetActive(true);
}

void UpDateGame::btnUpdate() { platform::Application::OpenURL(OutboundLinks::GameStorePage()); }

void UpDateGame::btnCancel() {
  if (restrictUpdate) return;
  if (upgradePopUp) upgradePopUp->SetActive(false);
  platform::Object::Destroy(&gameObject());
}

bool UpDateGame::IsUpdateRequired() {
  const std::string running = platform::Application::version();
  // The running version is the default, so with nothing stored the two are equal and no update is
  // asked for.
  const std::string stored = platform::PlayerPrefs::GetString(StoredKeys::Version, running);
  return !stored.empty() && stored != running;
}

}  // namespace game
