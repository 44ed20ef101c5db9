#pragma once
// Builds the game scene's HUD on a canvas: the readouts, the star icons, the
// characters' health bars, the pick-up button, the tool counters, the start,
// pause, loss and win dialogs with every button bound to the HUD controller,
// the settings panel the pause dialog opens, and the loading panel. Paths
// (under "Canvas") are what scripts click.

namespace platform {
class GameObject;
}

namespace game {
class GamePenals_controler;
}

namespace scenes {

class HudBuilder {
 public:
  // The controller goes on the canvas; `healthBars` bars are made.
  static game::GamePenals_controler& Build(int healthBars);
};

}  // namespace scenes
