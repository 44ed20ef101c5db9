#include "platform/kit/NavigationAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace platform {
namespace {

constexpr float kProbeHeight = 3.0F;

}  // namespace

void NavigationAgent::SetDestination(const glm::vec3& destination) {
  destination_ = destination;
  hasDestination_ = true;
}

void NavigationAgent::Stop() { hasDestination_ = false; }

float NavigationAgent::remainingDistance() const {
  if (!hasDestination_) return 0.0F;
  const glm::vec3 here = transform().position();
  return glm::length(glm::vec2(destination_.x - here.x, destination_.z - here.z));
}

void NavigationAgent::Update() {
  if (!hasDestination_) return;
  const float dt = Time::deltaTime();
  if (dt <= 0.0F) return;
  Transform& transform = this->transform();
  glm::vec3 here = transform.position();
  glm::vec3 toGoal(destination_.x - here.x, 0.0F, destination_.z - here.z);
  const float distance = glm::length(toGoal);
  if (distance <= stoppingDistance) {
    hasDestination_ = false;
    return;
  }
  const glm::vec3 direction = toGoal / distance;
  // Turn toward the goal at most angularSpeed, then walk forward.
  const float wanted = std::atan2(direction.x, direction.z);
  const glm::vec3 facing = transform.forward();
  const float current = std::atan2(facing.x, facing.z);
  float turn = wanted - current;
  while (turn > glm::pi<float>()) turn -= glm::two_pi<float>();
  while (turn < -glm::pi<float>()) turn += glm::two_pi<float>();
  const float maxTurn = glm::radians(angularSpeed) * dt;
  const float yaw = current + std::clamp(turn, -maxTurn, maxTurn);
  transform.SetRotation(glm::angleAxis(yaw, glm::vec3(0.0F, 1.0F, 0.0F)));
  const float step = std::min(distance, speed * dt);
  here += direction * step;
  RaycastHit ground;
  if (Physics::RaycastIgnoring(here + glm::vec3(0.0F, kProbeHeight, 0.0F), {0.0F, -1.0F, 0.0F}, ground,
                               kProbeHeight * 3.0F, gameObject())) {
    here.y = ground.point.y;
  }
  transform.SetPosition(here);
}

}  // namespace platform
