#pragma once
// The binding table's actions that the game's buttons already do. In play
// (no dialog of the HUD up), the pause, meat, trap and camera keys press the
// HUD's own buttons, so a key does exactly what the button does, ads and
// freezes included; outside play the back key presses the top dialog's back,
// close or home button. Only buttons a click could reach count. Nothing
// happens while a full-screen ad is up (it closes only by its X), nor while
// the loading screen's panel reads the back key itself, nor while the
// settings' controls page waits for a key to bind.
// Takes part in the frame's read-input step, after Input's edges are set.

#include <functional>

#include "platform/core/EngineSubsystem.h"

namespace scenes {

class ControlShortcuts : public platform::EngineSubsystem {
 public:
  explicit ControlShortcuts(std::function<bool()> fullScreenAdShown) : fullScreenAdShown_(std::move(fullScreenAdShown)) {}

  void ReadInput() override;

  // True when the game scene is in play: a HUD and none of its dialogs, nor the settings panel, up.
  static bool Playing();

 private:
  std::function<bool()> fullScreenAdShown_;
};

}  // namespace scenes
