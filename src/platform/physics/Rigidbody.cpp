/*
 * Passes a body's lifecycle and motion calls to whichever world is current when each call is made,
 * so no pointer to a world is kept here. With no world, forces and impulses are dropped, but a set
 * velocity stays in pendingVelocity.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

Rigidbody::~Rigidbody() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Forget(*this);
}

glm::vec3 Rigidbody::velocity() const {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Until the world has registered the body, the last velocity set is the answer.
  if (world == nullptr || worldHandle == nullptr) return pendingVelocity;
  return world->VelocityOf(*this);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  pendingVelocity = velocity;
  hasPendingVelocity = true;
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetVelocity(*this, velocity);
}

void Rigidbody::AddForce(const glm::vec3& force) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddForce(*this, force);
}

void Rigidbody::AddImpulse(const glm::vec3& impulse) {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddImpulse(*this, impulse);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (isKinematic == kinematic) return;
  isKinematic = kinematic;
  PhysicsWorld* world = PhysicsWorld::Current();
  // The new flag is already stored, so a disabled body takes it along when OnEnable adds it.
  if (world == nullptr || !isActiveAndEnabled()) return;
  world->Add(*this);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Current()) world->Remove(*this);
}

}  // namespace platform
