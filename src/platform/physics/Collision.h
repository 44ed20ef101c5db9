#pragma once
// What a collision-enter event tells the components of both objects.

#include <glm/vec3.hpp>

namespace platform {

class Collider;
class GameObject;

struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // the other collider's object
  glm::vec3 relativeVelocity{0.0F};  // of the other body against this one
  glm::vec3 point{0.0F};             // a contact point, in world space
  glm::vec3 normal{0.0F};            // pointing from the other collider to this one
};

}  // namespace platform
