#pragma once
// The player's settings panel: mouse sensitivity, master and effects volume
// and render scale in steps of ten percent, field of view in steps of five
// degrees, invert-Y, fullscreen, vsync and FPS-readout switches, a Controls
// button that shows the key bindings (ControlsPage) in place of the options,
// and Back to close it (the back key presses Back through the control
// shortcuts). Each change is stored at once in the desktop settings and
// flushed; the desktop runner applies it live, headless runs just keep it,
// and a new field of view reaches the player in play at once. The labels are
// read from the store whenever the panel shows, and again when the window
// changes a setting while it is up (F11, a refused switch).

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class SettingsPanel : public platform::Behaviour {
 public:
  static constexpr int kStepPercent = 10;
  static constexpr int kStepDegrees = 5;

  platform::Ref<platform::Text> sensitivityLabel;    // "Sensitivity: 100%"
  platform::Ref<platform::Text> invertYLabel;        // "Invert Y: Off"
  platform::Ref<platform::Text> volumeLabel;         // "Master volume: 100%"
  platform::Ref<platform::Text> effectsVolumeLabel;  // "Effects volume: 100%"
  platform::Ref<platform::Text> fullscreenLabel;     // "Fullscreen: Off"
  platform::Ref<platform::Text> fieldOfViewLabel;    // "Field of view: 75"
  platform::Ref<platform::Text> renderScaleLabel;    // "Render scale: 100%"
  platform::Ref<platform::Text> vsyncLabel;          // "Vsync: On"
  platform::Ref<platform::Text> showFpsLabel;        // "Show FPS: Off"
  // The options' box and the controls page shown in its place.
  platform::Ref<platform::GameObject> options;
  platform::Ref<platform::GameObject> controls;

  // Whether a settings panel is shown (asked every frame by the shortcut keys).
  static bool AnyShown();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Bound to the buttons.
  void SensitivityDown();
  void SensitivityUp();
  void ToggleInvertY();
  void VolumeDown();
  void VolumeUp();
  void EffectsVolumeDown();
  void EffectsVolumeUp();
  void ToggleFullscreen();
  void FieldOfViewDown();
  void FieldOfViewUp();
  void RenderScaleDown();
  void RenderScaleUp();
  void ToggleVsync();
  void ToggleShowFps();
  void ShowControls();
  void ShowOptions();
  void Back();

 private:
  void StepSensitivity(int percent);
  void StepVolume(int percent);
  void StepEffectsVolume(int percent);
  void StepFieldOfView(int degrees);
  void StepRenderScale(int percent);
  void Stored();
  void ShowState();

  std::uint64_t shownVersion_ = 0;  // the settings' change count the labels were read at
};

}  // namespace game
