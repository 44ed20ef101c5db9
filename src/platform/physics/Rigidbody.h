#pragma once
// A body the physics world moves. Dynamic bodies fall under gravity and write
// their pose back to the object's transform after each step; kinematic bodies
// follow the transform like plain colliders but report collisions. The body's
// colliders are those on its object and its children.

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass = 1.0F;
  bool isKinematic = false;
  bool useGravity = true;
  // Two kinematic bodies touch only when one of them asks for it (a dead
  // body lying in the way does); otherwise they pass without a contact.
  bool detectKinematicContacts = false;

  // Velocity in world units per second; setting wakes the body.
  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  void AddForce(const glm::vec3& force);    // for one step
  void AddImpulse(const glm::vec3& impulse);
  void SetKinematic(bool kinematic);

  // Lifecycle: joins and leaves the world.
  void OnEnable() override;
  void OnDisable() override;

  // Set by the world while registered; opaque to everyone else.
  void* worldHandle = nullptr;
  int registeredColliders = 0;  // colliders the world holds as this body's
  glm::vec3 pendingVelocity{0.0F};
  bool hasPendingVelocity = false;
};

}  // namespace platform
