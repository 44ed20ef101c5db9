#pragma once
// Shows its character on the minimap while enabled. Data only: the HUD's map
// reads which markers are on.

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

class MinimapMarker : public Behaviour {
 public:
  glm::vec4 color{1.0F, 0.2F, 0.2F, 1.0F};
};

}  // namespace platform
