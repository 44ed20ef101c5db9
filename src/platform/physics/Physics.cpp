/*
 * Forwards static calls to the world that is current at that moment, looked up anew each time, so
 * no world pointer is kept here. Without a world, queries return false and changes are dropped.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Debug.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

// The static flag is shared by all callers, so one warning covers the whole run, even if a world
// comes and goes later.
PhysicsWorld* World() {
  PhysicsWorld* world = PhysicsWorld::Current();
  static bool warned = false;
  if (world == nullptr && !warned) {
    warned = true;
    Debug::LogWarning("No physics world is installed: rays hit nothing");
  }
  return world;
}

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      unsigned layerMask, bool hitTriggers) {
  PhysicsWorld* world = World();
  // A miss leaves `hit` as the caller passed it.
  return world != nullptr && world->Raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers);
}

bool Physics::RaycastIgnoring(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                              float maxDistance, const GameObject& ignoreRoot, unsigned layerMask) {
  PhysicsWorld* world = World();
  return world != nullptr && world->Raycast(origin, direction, hit, maxDistance, layerMask, false, &ignoreRoot);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  if (PhysicsWorld* world = World()) world->IgnoreCollision(a, b, ignore);
}

bool Physics::IsIgnoringCollision(const Collider& a, const Collider& b) {
  PhysicsWorld* world = World();
  // The world orders the pair itself, so swapping `a` and `b` gives the same answer.
  return world != nullptr && world->IsIgnoringCollision(a, b);
}

glm::vec3 Physics::gravity() {
  PhysicsWorld* world = World();
  // The fallback equals the gravity a new world starts with.
  return world == nullptr ? glm::vec3(0.0F, -9.81F, 0.0F) : world->gravity();
}

void Physics::SetGravity(const glm::vec3& gravity) {
  // A value set before a world exists is lost, not applied later.
  if (PhysicsWorld* world = World()) world->SetGravity(gravity);
}

}  // namespace platform
