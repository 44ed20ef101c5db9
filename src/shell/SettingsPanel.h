#pragma once
// The player's settings panel: mouse sensitivity and master volume in steps of
// ten percent, invert-Y and fullscreen switches, and Back (or the back key)
// to close it. Each change is stored at once in the desktop settings and
// flushed; the desktop runner applies it live, and headless runs just keep
// it. The labels are read from the store whenever the panel shows, and again
// when the window changes a setting while it is up (F11, a refused switch).

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class SettingsPanel : public platform::Behaviour {
 public:
  static constexpr int kStepPercent = 10;

  platform::Ref<platform::Text> sensitivityLabel;  // "Sensitivity: 100%"
  platform::Ref<platform::Text> invertYLabel;      // "Invert Y: Off"
  platform::Ref<platform::Text> volumeLabel;       // "Volume: 100%"
  platform::Ref<platform::Text> fullscreenLabel;   // "Fullscreen: Off"

  void OnEnable() override;
  void Update() override;

  // Bound to the buttons.
  void SensitivityDown();
  void SensitivityUp();
  void ToggleInvertY();
  void VolumeDown();
  void VolumeUp();
  void ToggleFullscreen();
  void Back();

 private:
  void StepSensitivity(int percent);
  void StepVolume(int percent);
  void Stored();
  void ShowState();

  std::uint64_t shownVersion_ = 0;  // the settings' change count the labels were read at
};

}  // namespace game
