#pragma once
// Moves an upright capsule over the ground the way a walker does, by sweeping
// it through the physics world: Move slides along the solid colliders that are
// not its own (triggers and the ignore-raycast layer let it pass), steps up at
// most `stepOffset`, stands on ground no steeper than `slopeLimit`, keeps the
// feet on the ground below and falls under gravity otherwise. It starts each
// move out of anything that overlaps it, so it never ends inside a collider.
// The object's origin is at the feet.

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class PhysicsWorld;

class CharacterController : public Component {
 public:
  float radius = 0.4F;
  float height = 1.8F;
  float stepOffset = 0.5F;
  float slopeLimit = 45.0F;  // degrees
  // Whether colliders of rigid bodies (other walkers' hit boxes) stop it too.
  // Walkers that steer round each other leave them out, so a crowd cannot jam.
  bool bodiesBlock = true;

  // Moves by `motion` (world units, this frame) and settles on the ground.
  void Move(const glm::vec3& motion);
  // Moves at `velocity` (units per second) for this frame's delta time, with gravity.
  void SimpleMove(const glm::vec3& velocity);
  bool isGrounded() const { return grounded_; }
  glm::vec3 velocity() const { return velocity_; }

 private:
  // Moves the capsule by `motion` up to what it meets (`hit` tells what, or no collider).
  glm::vec3 Sweep(const glm::vec3& from, const glm::vec3& motion, RaycastHit* hit) const;
  // Moves horizontally, sliding along what is in the way.
  glm::vec3 Slide(glm::vec3 at, glm::vec3 motion) const;
  // Ground it can stand on: flat enough, or the edge of something flat enough.
  bool Walkable(const RaycastHit& ground, const glm::vec3& feet, float minGroundY) const;

  // Whether it may overlap something it did not move into: it was moved by
  // someone else, or solid colliders changed, since its last move.
  bool MayOverlap(const glm::vec3& start) const;
  // Whether nothing but the ground lies anywhere this move's sweeps can reach.
  bool OnlyGroundInReach(PhysicsWorld& world, const glm::vec3& at, const glm::vec3& horizontal, float up,
                         float down) const;

  bool grounded_ = false;
  bool groundOnly_ = false;  // during a move: its sweeps need test the ground alone
  bool moved_ = false;
  glm::vec3 endedAt_{0.0F};
  std::uint64_t solidsSeen_ = 0;
  float fallSpeed_ = 0.0F;
  glm::vec3 velocity_{0.0F};
};

}  // namespace platform
