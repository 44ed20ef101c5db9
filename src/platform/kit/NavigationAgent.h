#pragma once
// Walks its object toward a destination over the ground at `speed`, turning to
// face where it goes; the feet follow the ground height (terrain or any solid
// collider below). Straight-line steering: the map is open ground.

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

class NavigationAgent : public Behaviour {
 public:
  float speed = 2.0F;
  float stoppingDistance = 0.5F;
  float angularSpeed = 360.0F;  // degrees per second

  void SetDestination(const glm::vec3& destination);
  void Stop();
  bool hasPath() const { return hasDestination_; }
  const glm::vec3& destination() const { return destination_; }
  float remainingDistance() const;  // horizontal; 0 without a destination

  void Update() override;

 private:
  glm::vec3 destination_{0.0F};
  bool hasDestination_ = false;
};

}  // namespace platform
