#pragma once
// An upright capsule (along the local Y axis): total height includes both caps.

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
 public:
  ColliderShape shape() const override { return ColliderShape::Capsule; }
  float radius = 0.5F;
  float height = 2.0F;
};

}  // namespace platform
