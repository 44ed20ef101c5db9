/*
 * Collects what a navigation mesh is built from and reduces it to one number. Triangles are stored
 * as given, while cylinders and loose points both become a convex x/z outline with a height range,
 * so the mesh builder meets one kind of obstacle. Pieces are appended and the hash walks the
 * arrays in stored order, so the same pieces added in another order generally hash differently.
 */
#include "platform/nav/NavGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/constants.hpp>

namespace platform {
namespace {

constexpr int kCylinderSides = 12;
constexpr std::uint64_t kFnvOffset = 1469598103934665603ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

// FNV-1a over raw bytes: xor, then multiply, going on from the hash passed in. Floats count by bit
// pattern, so 0.0 and -0.0 differ.
void Mix(std::uint64_t& hash, const void* data, std::size_t bytes) {
  const auto* at = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < bytes; ++i) {
    hash ^= at[i];
    hash *= kFnvPrime;
  }
}

// Positive when o, a, b turn left, zero when they lie on a line: (0,0), (1,0), (1,1) gives 1.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain; counter-clockwise, no repeated points.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
  std::sort(points.begin(), points.end(), [](const glm::vec2& a, const glm::vec2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  if (points.size() < 3) return points;
  std::vector<glm::vec2> hull(points.size() * 2);
  std::size_t k = 0;
  for (const glm::vec2& p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0F) --k;
    hull[k++] = p;
  }
  // The lower chain's last point also starts the upper one; k + 1 stops the pops below from eating
  // into the lower chain.
  const std::size_t lower = k + 1;
  for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], *it) <= 0.0F) --k;
    hull[k++] = *it;
  }
  // The upper chain ends on the first point again, so that copy is dropped.
  hull.resize(k - 1);
  return hull;
}

}  // namespace

void NavGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  triangles.insert(triangles.end(), {first, first + 1, first + 2});
}

void NavGeometry::AddCylinder(const glm::vec3& base, float radius, float height) {
  NavObstacle obstacle;
  const float step = glm::two_pi<float>() / static_cast<float>(kCylinderSides);
  // Corners lie outside the circle so that the sides touch it: with 12 sides, radius 1 gives 1 /
  // cos(15 degrees), about 1.035.
  const float outer = radius / std::cos(step * 0.5F);
  for (int i = 0; i < kCylinderSides; ++i) {
    const float angle = step * static_cast<float>(i);
    obstacle.outline.emplace_back(base.x + outer * std::cos(angle), base.z + outer * std::sin(angle));
  }
  obstacle.minY = base.y;
  obstacle.maxY = base.y + height;
  obstacles.push_back(std::move(obstacle));
}

void NavGeometry::AddHull(const std::vector<glm::vec3>& points) {
  if (points.empty()) return;
  NavObstacle obstacle;
  std::vector<glm::vec2> flat;
  obstacle.minY = points.front().y;
  obstacle.maxY = points.front().y;
  for (const glm::vec3& p : points) {
    flat.emplace_back(p.x, p.z);
    obstacle.minY = std::min(obstacle.minY, p.y);
    obstacle.maxY = std::max(obstacle.maxY, p.y);
  }
  obstacle.outline = ConvexHull(std::move(flat));
  // Points on one line in x/z leave fewer than three corners, so there is no area to cut out.
  if (obstacle.outline.size() >= 3) obstacles.push_back(std::move(obstacle));
}

std::uint64_t NavGeometry::Hash() const {
  std::uint64_t hash = kFnvOffset;
  Mix(hash, vertices.data(), vertices.size() * sizeof(glm::vec3));
  Mix(hash, triangles.data(), triangles.size() * sizeof(int));
  for (const NavObstacle& obstacle : obstacles) {
    Mix(hash, obstacle.outline.data(), obstacle.outline.size() * sizeof(glm::vec2));
    Mix(hash, &obstacle.minY, sizeof(float));
    Mix(hash, &obstacle.maxY, sizeof(float));
  }
  return hash;
}

}  // namespace platform
