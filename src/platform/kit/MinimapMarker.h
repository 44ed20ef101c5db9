#pragma once
// Shows its character on the minimap while enabled and alive: each frame it
// puts its dot into the HUD's overlay.

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {

class CharacterHealth;

class MinimapMarker : public Behaviour {
 public:
  glm::vec4 color{1.0F, 0.2F, 0.2F, 1.0F};

  void LateUpdate() override;

 private:
  Ref<CharacterHealth> health_;  // its object's, kept once found
};

}  // namespace platform
