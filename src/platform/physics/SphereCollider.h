#pragma once
// A sphere of the given radius around the collider's centre.

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
 public:
  ColliderShape shape() const override { return ColliderShape::Sphere; }
  float radius = 0.5F;
};

}  // namespace platform
