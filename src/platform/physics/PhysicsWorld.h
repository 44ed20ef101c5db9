#pragma once
// The physics subsystem: a Bullet world holding every enabled collider and
// rigid body of the loaded scenes. Each fixed step it moves colliders to their
// objects' transforms, steps the dynamic bodies, writes their poses back, and
// delivers trigger enter / stay / exit and collision enter to every component
// on the colliders' objects (and on their rigid bodies' objects). Only one
// world is installed at a time. As in common engines, a pair is considered only
// when one side has a rigid body: triggers report any collider with a body,
// solid contacts need a dynamic body, or two kinematic ones of which one
// detects kinematic contacts; Physics and the colliders reach it through
// Current(). A trigger overlaps what its bounds overlap. Bullet stays inside
// the .cpp.

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/core/EngineSubsystem.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

class PhysicsWorld : public EngineSubsystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The installed world, or nullptr. The newest live world is current.
  static PhysicsWorld* Current();

  // One fixed step of game time (called by the engine).
  void FixedStep(float seconds) override;

  // Queries.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
               unsigned layerMask, bool hitTriggers, const GameObject* ignoreRoot = nullptr);
  // Walkers: an upright capsule with its feet at `feet`. SweepCapsule finds
  // the first solid collider on a layer of `layerMask`, not under
  // `ignoreRoot`, that the capsule meets moving by `motion` (hit.distance is
  // how far it gets; what it moves away from does not count). Depenetrate
  // returns the nearest place, from `feet`, where it overlaps none. Without
  // `bodiesBlock` the colliders of rigid bodies do not count.
  // `groundOnly`: the caller found with OnlyGroundIn that nothing but the
  // ground lies in the box the sweep goes through (only without `bodiesBlock`).
  bool SweepCapsule(const glm::vec3& feet, const glm::vec3& motion, float radius, float height, RaycastHit& hit,
                    const GameObject& ignoreRoot, unsigned layerMask, bool bodiesBlock = true, bool groundOnly = false);
  // True when no solid collider without a body, apart from the one terrain,
  // meets the box from `low` to `high`: a walker's sweeps in it need test the
  // ground alone.
  bool OnlyGroundIn(const glm::vec3& low, const glm::vec3& high);
  glm::vec3 Depenetrate(const glm::vec3& feet, float radius, float height, const GameObject& ignoreRoot,
                        unsigned layerMask, bool bodiesBlock = true);
  // Changes whenever a solid collider without a body joins or moves: until it
  // does, a walker that ended its last move clear of them is still clear.
  std::uint64_t solidRevision() const;
  void IgnoreCollision(Collider& a, Collider& b, bool ignore);
  bool IsIgnoringCollision(const Collider& a, const Collider& b) const;
  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);

  // Registration, called by colliders and bodies as they are enabled and disabled.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // As Remove, for a body whose object is being freed: looks at every collider, not its hierarchy.
  void Forget(Rigidbody& body);
  // Dynamic bodies' motion; ignored for bodies the world does not move.
  glm::vec3 VelocityOf(const Rigidbody& body) const;
  void SetVelocity(Rigidbody& body, const glm::vec3& velocity);
  void AddImpulse(Rigidbody& body, const glm::vec3& impulse);
  void AddForce(Rigidbody& body, const glm::vec3& force);
  // Moves every collider to its object's transform now (also done each step).
  void SyncTransforms();

  int colliderCount() const;

 private:
  void RemoveBody(Rigidbody& body, bool hierarchyIntact);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
