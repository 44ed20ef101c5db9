#pragma once
// Ground from a square heightfield: `resolution` × `resolution` samples spread
// over `size` × `size` world units, the object's origin at the corner (0, 0).
// Heights are world units above the object's origin. HeightAt samples it with
// bilinear interpolation so walkers and builders agree with the collision.

#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

class TerrainCollider : public Collider {
 public:
  ColliderShape shape() const override { return ColliderShape::Terrain; }

  // Shape data; set before the collider is enabled.
  int resolution = 2;
  float size = 100.0F;
  std::vector<float> heights;  // row-major, z rows of x samples; empty = flat

  // World height at world (x, z); the origin height outside the field.
  float HeightAt(float worldX, float worldZ) const;
  float minHeight() const;
  float maxHeight() const;
};

}  // namespace platform
