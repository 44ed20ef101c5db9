#pragma once
// The game's own rows of the binding table: the keys and controller buttons
// of the HUD's tool buttons (meat, trap, the cameras). The app hands them to
// Controls at start; ControlShortcuts presses the buttons they name.

#include <vector>

#include "platform/input/Action.h"
#include "platform/input/Controls.h"

namespace scenes {

struct GameControls {
  static constexpr platform::Action kMeat = platform::Action::Game1;
  static constexpr platform::Action kTrap = platform::Action::Game2;
  static constexpr platform::Action kCamera = platform::Action::Game3;
  static constexpr platform::Action kPlaceCamera = platform::Action::Game4;
  static constexpr platform::Action kLookThroughCamera = platform::Action::Game5;
  static constexpr platform::Action kStopLooking = platform::Action::Game6;

  static std::vector<platform::Controls::Row> Rows();
};

}  // namespace scenes
