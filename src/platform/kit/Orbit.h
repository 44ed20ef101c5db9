#pragma once
// Circles its object round a point at a steady pace, always looking at it:
// the slow fly-round a menu shows its world with.

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

class Orbit : public Behaviour {
 public:
  glm::vec3 centre{0.0F};
  float radius = 60.0F;
  float height = 25.0F;            // above the centre
  float degreesPerSecond = 4.0F;
  float lookHeight = 0.0F;         // the point looked at, above the centre

  void Start() override;
  void Update() override;

  float angle() const { return angle_; }

 private:
  void Place();

  float angle_ = 0.0F;  // degrees round the centre, 0 on the +z side
};

}  // namespace platform
