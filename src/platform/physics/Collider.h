#pragma once
// Base of every collider: a shape attached to an object that follows the
// object's transform. A trigger collider reports overlaps instead of blocking.
// The physics world (PhysicsWorld) registers a collider while it is enabled and
// active and keeps the Bullet object behind it; game code never sees Bullet.

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

class Rigidbody;

// Which shape a collider is, so the world can build the matching Bullet shape.
enum class ColliderShape { Box, Sphere, Capsule, Terrain };

class Collider : public Behaviour {
 public:
  // Layer the raycast mask tests; kIgnoreRaycastLayer is skipped by default masks.
  static constexpr int kDefaultLayer = 0;
  static constexpr int kIgnoreRaycastLayer = 2;
  // Stops walkers and nothing else: rays (shots, sight, reach) pass through it.
  static constexpr int kWalkersOnlyLayer = 3;

  ~Collider() override;

  virtual ColliderShape shape() const = 0;

  // Shape data common to all kinds.
  bool isTrigger = false;
  glm::vec3 center{0.0F};  // offset from the object's origin, in local space
  int layer = kDefaultLayer;

  // The rigid body on this object or a parent, if any.
  Rigidbody* attachedRigidbody() const;

  // Lifecycle: joins and leaves the world.
  void OnEnable() override;
  void OnDisable() override;

  // Set by the world while registered; opaque to everyone else.
  void* worldHandle = nullptr;
};

}  // namespace platform
