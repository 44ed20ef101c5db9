#pragma once
// A light for the renderer: directional (the sun, along the object's forward)
// or a point light at the object's position.

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

enum class LightType { Directional, Point };

class Light : public Behaviour {
 public:
  LightType type = LightType::Directional;
  glm::vec3 color{1.0F};
  float intensity = 1.0F;
  float range = 10.0F;  // point lights only
};

}  // namespace platform
