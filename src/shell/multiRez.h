#pragma once
// Screen set-up: keeps the screen awake, and asks for the portrait 9:16 aspect.

#include "platform/core/Behaviour.h"

namespace game {

class multiRez : public platform::Behaviour {
 public:
  static constexpr float kAspect = 0.5625F;

  void Awake() override;
  void Start() override;
};

}  // namespace game
