#include "platform/physics/CharacterController.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace platform {
namespace {

constexpr float kGravity = 9.81F;
constexpr float kMaxFallSpeed = 40.0F;
constexpr float kSkin = 0.05F;

}  // namespace

void CharacterController::Move(const glm::vec3& motion) {
  Transform& transform = this->transform();
  const glm::vec3 start = transform.position();
  glm::vec3 horizontal(motion.x, 0.0F, motion.z);
  const float distance = glm::length(horizontal);
  // Blocked by what stands in the way at knee and chest height; slide along it.
  if (distance > 1e-6F) {
    const glm::vec3 direction = horizontal / distance;
    for (const float at : {stepOffset + kSkin, height * 0.75F}) {
      RaycastHit hit;
      const glm::vec3 origin = start + glm::vec3(0.0F, at, 0.0F);
      if (!Physics::RaycastIgnoring(origin, direction, hit, distance + radius, gameObject())) continue;
      const glm::vec3 normal = glm::normalize(glm::vec3(hit.normal.x, 0.0F, hit.normal.z));
      if (!std::isfinite(normal.x)) continue;
      const float allowed = std::max(0.0F, hit.distance - radius);
      const glm::vec3 blocked = direction * (distance - allowed);
      horizontal -= normal * glm::dot(blocked, normal);
      break;
    }
  }
  glm::vec3 next = start + horizontal;
  next.y += motion.y;
  // Feet on the ground: look down from a step above the feet.
  RaycastHit ground;
  const glm::vec3 probe = glm::vec3(next.x, std::max(next.y, start.y) + stepOffset + kSkin, next.z);
  const bool hasGround = Physics::RaycastIgnoring(probe, {0.0F, -1.0F, 0.0F}, ground, stepOffset * 2.0F + kSkin * 2.0F +
                                                  std::max(0.0F, -motion.y), gameObject());
  if (hasGround && ground.point.y >= next.y - stepOffset - kSkin) {
    next.y = ground.point.y;
    grounded_ = true;
  } else {
    grounded_ = false;
  }
  transform.SetPosition(next);
  const float dt = Time::deltaTime();
  velocity_ = dt > 0.0F ? (next - start) / dt : glm::vec3(0.0F);
}

void CharacterController::SimpleMove(const glm::vec3& velocity) {
  const float dt = Time::deltaTime();
  if (dt <= 0.0F) return;
  fallSpeed_ = grounded_ ? 0.0F : std::min(kMaxFallSpeed, fallSpeed_ + kGravity * dt);
  Move(glm::vec3(velocity.x * dt, -fallSpeed_ * dt, velocity.z * dt));
}

}  // namespace platform
