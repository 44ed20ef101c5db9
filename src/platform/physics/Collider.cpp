/*
 * Joins a collider to the current physics world while it is enabled and finds the rigid body that
 * carries it.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

// Covers destruction while still registered, so the world keeps no entry pointing here; removal
// has already nulled the handle otherwise.
Collider::~Collider() {
  if (worldHandle == nullptr) return;
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* at = &transform(); at != nullptr; at = at->parent()) {
    auto* body = at->gameObject().GetComponent<Rigidbody>();
    // A body being destroyed is passed over, so one on a parent can take its place.
    if (body != nullptr && !body->IsBeingDestroyed()) return body;
  }
  return nullptr;
}

void Collider::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Collider::OnDisable() {
  if (worldHandle == nullptr) return;
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(*this);
}

}  // namespace platform
