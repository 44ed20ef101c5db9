/*
 * Advances an angle by frame time and works the whole position out from it afresh, so no drift
 * builds up.
 */
#include "platform/kit/Orbit.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {

void Orbit::Start() { Place(); }

void Orbit::Update() {
  // Wrapped to keep float precision: 359 plus 4 gives 3.
  angle_ = std::fmod(angle_ + degreesPerSecond * Time::deltaTime(), 360.0F);
  Place();
}

void Orbit::Place() {
  const float a = glm::radians(angle_);
  transform().SetPosition(centre + glm::vec3(std::sin(a) * radius, height, std::cos(a) * radius));
  transform().LookAt(centre + glm::vec3(0.0F, lookHeight, 0.0F));
}

}  // namespace platform
