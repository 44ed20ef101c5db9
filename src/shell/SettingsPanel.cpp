/*
 * Turns button presses into changes of the stored desktop settings and keeps the labels in step
 * with the store. A press loads the current settings, stores one changed value and ends in
 * Stored(), which flushes the preferences and redraws the labels from a fresh load. The panel
 * therefore holds no setting values of its own, only the version its labels were read at. Update()
 * compares that version with the store's and redraws when something else has changed a setting.
 */
#include "shell/SettingsPanel.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/kit/PlayerController.h"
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

// An unset reference is skipped, so a panel wired without a controls page still works.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

namespace {

// Shared by all panels: OnEnable() adds one and OnDisable() takes one away, so with two shown and
// one closed the count is 1 and AnyShown() still holds.
int shownPanels = 0;

}  // namespace

bool SettingsPanel::AnyShown() { return shownPanels > 0; }

void SettingsPanel::OnDisable() { --shownPanels; }

void SettingsPanel::OnEnable() {
  ++shownPanels;
  // A panel closed on its controls page opens on the options again.
  ShowOptions();
  ShowState();
}

void SettingsPanel::Update() {
  // ShowState() records the version it read, so one outside change costs one redraw, not one per
  // frame.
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

void SettingsPanel::EffectsVolumeDown() { StepEffectsVolume(-kStepPercent); }

void SettingsPanel::EffectsVolumeUp() { StepEffectsVolume(kStepPercent); }

void SettingsPanel::ToggleFullscreen() {
  DesktopSettings::StoreFullscreen(!DesktopSettings::Load().fullscreen);
  Stored();
}

void SettingsPanel::FieldOfViewDown() { StepFieldOfView(-kStepDegrees); }

void SettingsPanel::FieldOfViewUp() { StepFieldOfView(kStepDegrees); }

void SettingsPanel::RenderScaleDown() { StepRenderScale(-kStepPercent); }

void SettingsPanel::RenderScaleUp() { StepRenderScale(kStepPercent); }

void SettingsPanel::ToggleVsync() {
  DesktopSettings::StoreVsync(!DesktopSettings::Load().vsync);
  Stored();
}

void SettingsPanel::ToggleShowFps() {
  DesktopSettings::StoreShowFps(!DesktopSettings::Load().showFps);
  Stored();
}

void SettingsPanel::ShowControls() {
  SetActive(options, false);
  SetActive(controls, true);
}

void SettingsPanel::ShowOptions() {
  SetActive(controls, false);
  SetActive(options, true);
}

void SettingsPanel::Back() { gameObject().SetActive(false); }

void SettingsPanel::StepSensitivity(int percent) {
  // The step starts from the stored value: 100 with a step of -10 asks for 90. No range is applied
  // here; the label shows whatever the store then returns.
  DesktopSettings::StoreSensitivityPercent(DesktopSettings::Load().sensitivityPercent() + percent);
  Stored();
}

void SettingsPanel::StepVolume(int percent) {
  DesktopSettings::StoreVolumePercent(DesktopSettings::Load().volumePercent() + percent);
  Stored();
}

void SettingsPanel::StepEffectsVolume(int percent) {
  DesktopSettings::StoreEffectsVolumePercent(DesktopSettings::Load().effectsVolumePercent() + percent);
  Stored();
}

// Opened from the pause dialog, the new view shows as soon as play goes on.
void SettingsPanel::StepFieldOfView(int degrees) {
  DesktopSettings::StoreFieldOfView(DesktopSettings::Load().fieldOfView + degrees);
  if (auto* player = platform::Object::FindObjectOfType<platform::PlayerController>()) {
    // Loaded again instead of reusing the sum, so the player gets the same value as the label even
    // if the store adjusted it.
    player->fieldOfView = static_cast<float>(DesktopSettings::Load().fieldOfView);
  }
  Stored();
}

void SettingsPanel::StepRenderScale(int percent) {
  DesktopSettings::StoreRenderScalePercent(DesktopSettings::Load().renderScalePercent() + percent);
  Stored();
}

// Flushed at once, as the sound switch does, so a crash right after keeps the choice.
void SettingsPanel::Stored() {
  platform::PlayerPrefs::Save();
  ShowState();
}

void SettingsPanel::ShowState() {
  // Recorded before the values are loaded: a change arriving after this line leaves the versions
  // unequal, and Update() redraws. It also keeps the panel's own changes from being drawn twice.
  shownVersion_ = DesktopSettings::Version();
  const DesktopSettings settings = DesktopSettings::Load();
  Show(sensitivityLabel, Percent("Sensitivity: ", settings.sensitivityPercent()));
  Show(invertYLabel, OnOff("Invert Y: ", settings.invertY));
  Show(volumeLabel, Percent("Master volume: ", settings.volumePercent()));
  Show(effectsVolumeLabel, Percent("Effects volume: ", settings.effectsVolumePercent()));
  Show(fullscreenLabel, OnOff("Fullscreen: ", settings.fullscreen));
  Show(fieldOfViewLabel, "Field of view: " + std::to_string(settings.fieldOfView));
  Show(renderScaleLabel, Percent("Render scale: ", settings.renderScalePercent()));
  Show(vsyncLabel, OnOff("Vsync: ", settings.vsync));
  Show(showFpsLabel, OnOff("Show FPS: ", settings.showFps));
}

}  // namespace game
