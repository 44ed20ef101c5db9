#pragma once
// An axis-aligned box (in the object's local frame) of the given full size.

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  ColliderShape shape() const override { return ColliderShape::Box; }
  glm::vec3 size{1.0F};
};

}  // namespace platform
