#pragma once
// What game code asks of the physics world: rays, ignored pairs and gravity.
// Every call goes to the installed PhysicsWorld; with none installed, rays hit
// nothing and a warning is logged once.

#include <glm/vec3.hpp>

#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;
class GameObject;

class Physics {
 public:
  Physics() = delete;

  // Layers a default mask includes: all but Collider::kIgnoreRaycastLayer and kWalkersOnlyLayer.
  static constexpr unsigned kDefaultRaycastLayers = ~((1U << 2U) | (1U << 3U));
  // Layers that stop a walker: all but Collider::kIgnoreRaycastLayer.
  static constexpr unsigned kWalkerLayers = ~(1U << 2U);

  // Rays: the nearest non-trigger collider on a layer of `layerMask` within
  // `maxDistance` along `direction` (normalised inside). Triggers count only when asked.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = 1.0e6F, unsigned layerMask = kDefaultRaycastLayers,
                      bool hitTriggers = false);

  // As Raycast, but colliders on `ignoreRoot` or under it are passed through
  // (a walker's or shooter's own body).
  static bool RaycastIgnoring(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                              float maxDistance, const GameObject& ignoreRoot,
                              unsigned layerMask = kDefaultRaycastLayers);

  // Contacts between the two colliders stop (or start again) at once.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool IsIgnoringCollision(const Collider& a, const Collider& b);

  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& gravity);
};

}  // namespace platform
