#pragma once
// Moves an upright capsule over the ground the way a walker does: Move slides
// horizontally, is stopped by non-trigger colliders that are not its own, and
// keeps the feet on the ground below (a terrain or any solid collider),
// stepping up at most `stepOffset` and falling under gravity otherwise. The
// object's origin is at the feet.

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {

class CharacterController : public Component {
 public:
  float radius = 0.4F;
  float height = 1.8F;
  float stepOffset = 0.5F;

  // Moves by `motion` (world units, this frame) and settles on the ground.
  void Move(const glm::vec3& motion);
  // Moves at `velocity` (units per second) for this frame's delta time, with gravity.
  void SimpleMove(const glm::vec3& velocity);
  bool isGrounded() const { return grounded_; }
  glm::vec3 velocity() const { return velocity_; }

 private:
  bool grounded_ = false;
  float fallSpeed_ = 0.0F;
  glm::vec3 velocity_{0.0F};
};

}  // namespace platform
