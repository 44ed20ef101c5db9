#pragma once
// The nearest collider a ray struck.

#include <glm/vec3.hpp>

namespace platform {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0F};
  glm::vec3 normal{0.0F};
  float distance = 0.0F;
};

}  // namespace platform
