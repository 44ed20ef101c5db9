#pragma once
// Ground from a square heightfield: `resolution` × `resolution` samples spread
// over `size` × `size` world units, the object's origin at the corner (0, 0).
// Heights are world units above the object's origin. HeightAt samples it with
// bilinear interpolation so walkers and builders agree with the collision.

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"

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
  // The highest the ground reaches over the world rectangle; -infinity where
  // there is no field, +infinity when the heights do not make one (nothing
  // can be ruled out).
  float MaxHeightIn(float minX, float minZ, float maxX, float maxZ) const;
  // A sphere of `radius` centred at `centre` dropped straight down by at most
  // `drop`: true when it lands on the ground, with `hit` where it first
  // touches (distance: how far it falls). One sunk into the ground lands at
  // once, its distance below 0: how far it must rise to stand on it.
  bool DropSphere(const glm::vec3& centre, float radius, float drop, RaycastHit& hit) const;
  float minHeight() const;
  float maxHeight() const;

 private:
  // Whether the heights make a field.
  bool HasField() const;
  // The field's height above the origin at (fx, fz) in cells from its corner; 0 outside it.
  float FieldHeight(float fx, float fz) const;
};

}  // namespace platform
