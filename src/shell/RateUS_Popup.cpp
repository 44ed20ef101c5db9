/*
 * Keeps one prompt object alive across scenes, counts calls to `CheckRateUS` in memory and stores
 * the player's choice to rate in the preferences, which ends the counting for good.
 */
#include "shell/RateUS_Popup.h"

#include "platform/device/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/OutboundLinks.h"

namespace game {

void RateUS_Popup::Awake() {
  if (instance == nullptr) {
    instance = this;
    platform::Object::DontDestroyOnLoad(&gameObject());
    return;
  }
  if (instance != this) platform::Object::Destroy(&gameObject());
}

void RateUS_Popup::OnDestroy() {
  // A duplicate destroyed by `Awake` also comes through here and must not clear the surviving
  // copy.
  if (instance == this) instance = nullptr;
}

void RateUS_Popup::CheckRateUS() {
  if (platform::PlayerPrefs::GetInt(isRated, 0) != 0) return;
  ++rateUScount;
  // With 3, the first three calls return here; the fourth resets the count and shows the prompt.
  if (rateUScount <= displayPopupAfter) return;
  rateUScount = 0;
  if (popUp) popUp->SetActive(true);
}

void RateUS_Popup::btnRateClick() {
  platform::Application::OpenURL(OutboundLinks::GameStorePage());
  platform::PlayerPrefs::SetInt(isRated, 1);
  platform::PlayerPrefs::Save();
  if (popUp) popUp->SetActive(false);
}

void RateUS_Popup::btnNoClick() {
  if (popUp) popUp->SetActive(false);
}

}  // namespace game
