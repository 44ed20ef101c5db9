#pragma once
// On a placed trap: reports who stepped into it. The effect itself is the
// character's and the player's own trap reaction.

#include "platform/core/Behaviour.h"

namespace game {

class TrapSetUp : public platform::Behaviour {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
