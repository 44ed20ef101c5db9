/*
 * Prepares the menu once at start and then answers its buttons. `Start` looks up the ad facade and
 * keeps it in `Gads`; without one, the ad calls are skipped and the rest works the same. Level
 * choice passes to later scenes through `PrefsManager`, not through the scene load.
 */
#include "shell/Menu_Managerss.h"

#include "ads/Game_adsHandler.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Application.h"
#include "progress/Preferences.h"
#include "progress/PrefsManager.h"
#include "shell/OutboundLinks.h"

namespace game {
namespace {

constexpr int kLoadingScreenIndex = 2;

}  // namespace

void Menu_Managerss::Start() {
  Gads = platform::Object::FindObjectOfType<Game_adsHandler>();
  if (Gads) Gads->ShowSmallBanner(AdPosition::Top);
  LockLevelButtons();
}

void Menu_Managerss::LockLevelButtons() {
  const int unlocked = Preferences::Instance().UnlockLevel();
  for (std::size_t i = 0; i < Levels.size(); ++i) {
    // An empty entry is skipped but still uses up its index, so the buttons after it keep their
    // level.
    platform::Button* button = Levels[i].get();
    if (button == nullptr) continue;
    // Indexes count from 0 and the unlocked number is included: a value of 2 opens the buttons at
    // 0, 1 and 2 and locks those from 3 on.
    const bool open = static_cast<int>(i) <= unlocked;
    if (platform::GameObject* lock = button->gameObject().Find("_lock"); lock != nullptr) lock->SetActive(!open);
    button->interactable = open;
  }
}

// The scene change takes effect after this frame, so the ads are asked while the menu is still open.
void Menu_Managerss::OnClickPlay(int levelNumber) {
  PrefsManager::setCurrentLevel(levelNumber);
  platform::SceneManager::LoadScene(kLoadingScreenIndex);
  // Returning here costs just the ads, since the level is stored and the scene change requested
  // already.
  if (!Gads) return;
  Gads->ShowInterstitial();
  Gads->ShowMediumBanner(AdPosition::BottomRight);
}

void Menu_Managerss::OnClickExit() {
  if (popupExit) popupExit->SetActive(true);
  if (!Gads) return;
  Gads->ShowMediumBanner(AdPosition::BottomRight);
  Gads->ShowInterstitial();
}

void Menu_Managerss::OnClickRateus() { platform::Application::OpenURL(OutboundLinks::GameStorePage()); }

void Menu_Managerss::Moregames() { platform::Application::OpenURL(OutboundLinks::DeveloperPage()); }

void Menu_Managerss::OnClickPrivcyPolicy() { platform::Application::OpenURL(OutboundLinks::PrivacyPolicy()); }

}  // namespace game
