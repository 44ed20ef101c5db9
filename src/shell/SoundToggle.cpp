/*
 * Keeps the choice as text in the preferences and redraws the label from there.
 */
#include "shell/SoundToggle.h"

#include "platform/prefs/PlayerPrefs.h"

namespace game {

void SoundToggle::OnEnable() { ShowState(); }

void SoundToggle::Toggle() {
  platform::PlayerPrefs::SetString(kKey, SoundsOn() ? "False" : "True");
  platform::PlayerPrefs::Save();
  ShowState();
}

// Case matters: a stored "true" counts as off.
bool SoundToggle::SoundsOn() { return !platform::PlayerPrefs::HasKey(kKey) || platform::PlayerPrefs::GetString(kKey) == "True"; }

void SoundToggle::ShowState() {
  if (label) label->text = SoundsOn() ? "Sound: On" : "Sound: Off";
}

}  // namespace game
