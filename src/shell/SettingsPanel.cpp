#include "shell/SettingsPanel.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/Controls.h"
#include "platform/prefs/DesktopSettings.h"
#include "platform/prefs/PlayerPrefs.h"

namespace game {
namespace {

using platform::DesktopSettings;

void Show(const platform::Ref<platform::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

std::string Percent(const char* caption, int percent) { return std::string(caption) + std::to_string(percent) + "%"; }

std::string OnOff(const char* caption, bool on) { return std::string(caption) + (on ? "On" : "Off"); }

}  // namespace

void SettingsPanel::OnEnable() { ShowState(); }

void SettingsPanel::Update() {
  if (platform::Controls::Released(platform::Action::Back)) {
    Back();
    return;
  }
  if (shownVersion_ != DesktopSettings::Version()) ShowState();
}

void SettingsPanel::SensitivityDown() { StepSensitivity(-kStepPercent); }

void SettingsPanel::SensitivityUp() { StepSensitivity(kStepPercent); }

void SettingsPanel::ToggleInvertY() {
  DesktopSettings::StoreInvertY(!DesktopSettings::Load().invertY);
  Stored();
}

void SettingsPanel::VolumeDown() { StepVolume(-kStepPercent); }

void SettingsPanel::VolumeUp() { StepVolume(kStepPercent); }

void SettingsPanel::ToggleFullscreen() {
  DesktopSettings::StoreFullscreen(!DesktopSettings::Load().fullscreen);
  Stored();
}

void SettingsPanel::Back() { gameObject().SetActive(false); }

void SettingsPanel::StepSensitivity(int percent) {
  DesktopSettings::StoreSensitivityPercent(DesktopSettings::Load().sensitivityPercent() + percent);
  Stored();
}

void SettingsPanel::StepVolume(int percent) {
  DesktopSettings::StoreVolumePercent(DesktopSettings::Load().volumePercent() + percent);
  Stored();
}

// Flushed at once, as the sound switch does, so a crash right after keeps the choice.
void SettingsPanel::Stored() {
  platform::PlayerPrefs::Save();
  ShowState();
}

void SettingsPanel::ShowState() {
  shownVersion_ = DesktopSettings::Version();
  const DesktopSettings settings = DesktopSettings::Load();
  Show(sensitivityLabel, Percent("Sensitivity: ", settings.sensitivityPercent()));
  Show(invertYLabel, OnOff("Invert Y: ", settings.invertY));
  Show(volumeLabel, Percent("Volume: ", settings.volumePercent()));
  Show(fullscreenLabel, OnOff("Fullscreen: ", settings.fullscreen));
}

}  // namespace game
