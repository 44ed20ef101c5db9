#pragma once
// What a navigation mesh is built from: ground triangles to walk on and the
// footprints of what stands on them (trunks, rocks, bushes), each a convex
// outline in x/z between two heights. The hash names one map: equal geometry,
// equal hash, so a cached mesh can be reused until the map changes.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

struct NavObstacle {
  std::vector<glm::vec2> outline;  // convex, in x/z
  float minY = 0.0F;
  float maxY = 0.0F;
};

struct NavGeometry {
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;  // three vertex indices each, counter-clockwise seen from above
  std::vector<NavObstacle> obstacles;

  void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
  // An upright cylinder, as the polygon that just contains it.
  void AddCylinder(const glm::vec3& base, float radius, float height);
  // Any points; the obstacle is their convex hull in x/z over their height range.
  void AddHull(const std::vector<glm::vec3>& points);
  std::uint64_t Hash() const;
};

}  // namespace platform
