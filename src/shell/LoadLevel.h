#pragma once
// Sends the player on to the menu `Delay` seconds after its scene starts, at
// normal speed whatever the time scale was.

#include "platform/core/Behaviour.h"

namespace game {

class LoadLevel : public platform::Behaviour {
 public:
  float Delay = 3.0F;

  void Start() override;
  void nextLevel();
};

}  // namespace game
