#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

namespace platform {
namespace {

constexpr float kGravity = 9.81F;
constexpr float kMaxFallSpeed = 40.0F;
// Kept between the capsule and what it touches, so the next sweep starts clear.
constexpr float kSkin = 0.02F;
constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-5F;
constexpr float kEdgeProbe = 0.03F;
// Room left round the places a move's sweeps pass through.
constexpr float kReachMargin = 0.05F;

}  // namespace

glm::vec3 CharacterController::Sweep(const glm::vec3& from, const glm::vec3& motion, RaycastHit* hitOut) const {
  const float length = glm::length(motion);
  if (length < kTiny) return from;
  PhysicsWorld* world = PhysicsWorld::Current();
  RaycastHit hit;
  if (world == nullptr ||
      !world->SweepCapsule(from, motion, radius, height, hit, gameObject(), Physics::kWalkerLayers, bodiesBlock,
                           groundOnly_)) {
    if (hitOut != nullptr) hitOut->collider = nullptr;
    return from + motion;
  }
  if (hitOut != nullptr) *hitOut = hit;
  return from + motion / length * std::max(0.0F, hit.distance - kSkin);
}

glm::vec3 CharacterController::Slide(glm::vec3 at, glm::vec3 motion) const {
  for (int i = 0; i < kSlideIterations && glm::length(motion) > kTiny; ++i) {
    RaycastHit hit;
    const glm::vec3 reached = Sweep(at, motion, &hit);
    if (hit.collider == nullptr) return reached;
    const glm::vec3 left = at + motion - reached;
    at = reached;
    // Along the wall: what is left of the move, without the part into it. The
    // wall is upright for the slide, so a walker never climbs by sliding.
    glm::vec3 normal(hit.normal.x, 0.0F, hit.normal.z);
    const float flat = glm::length(normal);
    if (flat < kTiny) return at;
    normal /= flat;
    motion = left - normal * glm::dot(left, normal);
    motion.y = 0.0F;
  }
  return at;
}

bool CharacterController::Walkable(const RaycastHit& ground, const glm::vec3& feet, float minGroundY) const {
  if (ground.collider == nullptr) return false;
  if (ground.normal.y >= minGroundY) return true;
  // The rounded bottom meets a step's edge with a steep normal; what counts
  // is the surface just past the edge, seen from the capsule's axis.
  glm::vec3 outward(ground.point.x - feet.x, 0.0F, ground.point.z - feet.z);
  const float length = glm::length(outward);
  if (length < kTiny) return false;
  outward /= length;
  RaycastHit below;
  const glm::vec3 probe = ground.point + outward * kEdgeProbe + glm::vec3(0.0F, kEdgeProbe, 0.0F);
  return Physics::RaycastIgnoring(probe, {0.0F, -1.0F, 0.0F}, below, kEdgeProbe * 3.0F, gameObject()) &&
         below.normal.y >= minGroundY;
}

bool CharacterController::MayOverlap(const glm::vec3& start) const {
  // Bodies move on their own, so a walker they block is never sure.
  if (bodiesBlock || !moved_ || start != endedAt_) return true;
  const PhysicsWorld* world = PhysicsWorld::Current();
  return world == nullptr || world->solidRevision() != solidsSeen_;
}

bool CharacterController::OnlyGroundInReach(PhysicsWorld& world, const glm::vec3& at, const glm::vec3& horizontal,
                                            float up, float down) const {
  // Every place the capsule passes through this move: sliding never takes it
  // farther than the move's length across, and it drops at most a step below
  // where it started (the snap) and the fall.
  const float across = glm::length(horizontal) + radius + kReachMargin;
  const glm::vec3 low(at.x - across, at.y - stepOffset - down - kReachMargin, at.z - across);
  const glm::vec3 high(at.x + across, at.y + up + std::max(height, 2.0F * radius) + kReachMargin, at.z + across);
  return world.OnlyGroundIn(low, high);
}

void CharacterController::Move(const glm::vec3& motion) {
  Transform& transform = this->transform();
  const glm::vec3 start = transform.position();
  PhysicsWorld* world = PhysicsWorld::Current();
  glm::vec3 at = start;
  if (world != nullptr && MayOverlap(start)) {
    at = world->Depenetrate(start, radius, height, gameObject(), Physics::kWalkerLayers, bodiesBlock);
  }
  const glm::vec3 horizontal(motion.x, 0.0F, motion.z);
  const float rise = std::max(0.0F, motion.y);
  const float fall = std::max(0.0F, -motion.y);
  const float minGroundY = std::cos(glm::radians(std::clamp(slopeLimit, 0.0F, 90.0F)));

  // Up by a step (and any upward motion), as far as the space above allows;
  // across, sliding along what is in the way; then down onto the ground.
  const bool stepping = glm::length(horizontal) > kTiny;
  groundOnly_ = world != nullptr && !bodiesBlock && OnlyGroundInReach(*world, at, horizontal, rise + stepOffset, fall);
  const glm::vec3 raised = Sweep(at, {0.0F, (stepping ? stepOffset : 0.0F) + rise, 0.0F}, nullptr);
  const float lifted = raised.y - at.y - rise;
  glm::vec3 across = Slide(raised, horizontal);
  const float snap = grounded_ ? stepOffset : 0.0F;
  RaycastHit ground;
  glm::vec3 landed = Sweep(across, {0.0F, -(std::max(0.0F, lifted) + snap + fall), 0.0F}, &ground);
  const bool tooHigh = ground.point.y - at.y > stepOffset + rise + kSkin;
  if (lifted > kTiny && ground.collider != nullptr && (tooHigh || !Walkable(ground, landed, minGroundY))) {
    // The step led onto something higher than a step (the rounded bottom
    // reaches over an edge) or too steep to stand on: move again without stepping.
    across = Slide(at + glm::vec3(0.0F, rise, 0.0F), horizontal);
    landed = Sweep(across, {0.0F, -(snap + fall), 0.0F}, &ground);
  }
  grounded_ = Walkable(ground, landed, minGroundY);
  if (ground.collider == nullptr) {
    // Nothing within a step below: leave the snap out and fall only as asked.
    landed = across - glm::vec3(0.0F, std::max(0.0F, lifted) + fall, 0.0F);
  }
  groundOnly_ = false;
  transform.SetPosition(landed);
  moved_ = true;
  endedAt_ = transform.position();
  if (world != nullptr) solidsSeen_ = world->solidRevision();
  const float dt = Time::deltaTime();
  velocity_ = dt > 0.0F ? (landed - start) / dt : glm::vec3(0.0F);
}

void CharacterController::SimpleMove(const glm::vec3& velocity) {
  const float dt = Time::deltaTime();
  if (dt <= 0.0F) return;
  fallSpeed_ = grounded_ ? 0.0F : std::min(kMaxFallSpeed, fallSpeed_ + kGravity * dt);
  Move(glm::vec3(velocity.x * dt, -fallSpeed_ * dt, velocity.z * dt));
}

}  // namespace platform
