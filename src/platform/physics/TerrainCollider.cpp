#include "platform/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"

namespace platform {

bool TerrainCollider::HasField() const {
  return resolution >= 2 && heights.size() == static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution) &&
         size > 0.0F;
}

float TerrainCollider::FieldHeight(float fx, float fz) const {
  const float last = static_cast<float>(resolution - 1);
  if (fx < 0.0F || fz < 0.0F || fx > last || fz > last) return 0.0F;
  const int x0 = std::min(static_cast<int>(fx), resolution - 2);
  const int z0 = std::min(static_cast<int>(fz), resolution - 2);
  const float tx = fx - static_cast<float>(x0);
  const float tz = fz - static_cast<float>(z0);
  const float* row = heights.data() + static_cast<std::size_t>(z0) * static_cast<std::size_t>(resolution);
  const float* next = row + resolution;
  // The same diagonal split as the collision triangles (from corner 00 to 11).
  if (tx >= tz) return row[x0] + tx * (row[x0 + 1] - row[x0]) + tz * (next[x0 + 1] - row[x0 + 1]);
  return row[x0] + tz * (next[x0] - row[x0]) + tx * (next[x0 + 1] - next[x0]);
}

float TerrainCollider::HeightAt(float worldX, float worldZ) const {
  const glm::vec3 origin = transform().position();
  if (!HasField()) return origin.y;
  const float cell = size / static_cast<float>(resolution - 1);
  return origin.y + FieldHeight((worldX - origin.x) / cell, (worldZ - origin.z) / cell);
}

float TerrainCollider::MaxHeightIn(float minX, float minZ, float maxX, float maxZ) const {
  if (!HasField()) return std::numeric_limits<float>::infinity();
  const glm::vec3 origin = transform().position();
  if (maxX < origin.x || maxZ < origin.z || minX > origin.x + size || minZ > origin.z + size) {
    return -std::numeric_limits<float>::infinity();
  }
  // The ground is flat on each triangle, so its highest point over the
  // rectangle is at a corner of the rectangle, a sample inside it, or where
  // an edge of the rectangle crosses a cell's side or diagonal.
  const float cell = size / static_cast<float>(resolution - 1);
  const float u0 = (minX - origin.x) / cell;
  const float u1 = (maxX - origin.x) / cell;
  const float v0 = (minZ - origin.z) / cell;
  const float v1 = (maxZ - origin.z) / cell;
  float highest = -std::numeric_limits<float>::infinity();
  const auto consider = [&](float u, float v) { highest = std::max(highest, FieldHeight(u, v)); };
  for (const float u : {u0, u1}) {
    for (const float v : {v0, v1}) consider(u, v);
  }
  for (float u = std::ceil(u0); u <= u1; u += 1.0F) {
    for (float v = std::ceil(v0); v <= v1; v += 1.0F) consider(u, v);
    consider(u, v0);
    consider(u, v1);
  }
  for (float v = std::ceil(v0); v <= v1; v += 1.0F) {
    consider(u0, v);
    consider(u1, v);
  }
  // Diagonals run where u - v is a whole number.
  for (const float v : {v0, v1}) {
    for (float d = std::ceil(u0 - v); d <= u1 - v; d += 1.0F) consider(v + d, v);
  }
  for (const float u : {u0, u1}) {
    for (float d = std::ceil(u - v1); d <= u - v0; d += 1.0F) consider(u, u - d);
  }
  return origin.y + highest;
}

namespace {

// Where a sphere's centre, coming down the vertical line through `centre`,
// first touches one triangle: the highest centre height of a touch on its
// face, edges or corners. The touch point and normal come with it.
struct Touch {
  float centreY = -std::numeric_limits<float>::infinity();
  glm::vec3 point{0.0F};
  glm::vec3 normal{0.0F, 1.0F, 0.0F};
  void Consider(float y, const glm::vec3& at, const glm::vec3& up) {
    if (y <= centreY) return;
    centreY = y;
    point = at;
    normal = up;
  }
};

void TouchCorner(const glm::vec3& centre, float radius, const glm::vec3& corner, Touch& touch) {
  if (corner.y + radius <= touch.centreY) return;  // cannot touch higher than what already does
  const float dx = centre.x - corner.x;
  const float dz = centre.z - corner.z;
  const float flat = dx * dx + dz * dz;
  if (flat > radius * radius) return;
  const float y = corner.y + std::sqrt(radius * radius - flat);
  touch.Consider(y, corner, (glm::vec3(centre.x, y, centre.z) - corner) / radius);
}

void TouchEdge(const glm::vec3& centre, float radius, const glm::vec3& a, const glm::vec3& b, Touch& touch) {
  if (std::max(a.y, b.y) + radius <= touch.centreY) return;  // cannot touch higher than what already does
  const float length = glm::length(b - a);
  if (length < 1e-6F) return;
  const glm::vec3 u = (b - a) / length;
  // The centre at height y is r from the edge's line: |A + y B| = r.
  const glm::vec3 w0(centre.x - a.x, -a.y, centre.z - a.z);
  const glm::vec3 A = w0 - glm::dot(w0, u) * u;
  const glm::vec3 B = glm::vec3(0.0F, 1.0F, 0.0F) - u.y * u;
  const float bb = glm::dot(B, B);
  if (bb < 1e-6F) return;  // an upright edge: its corners decide
  const float ab = glm::dot(A, B);
  const float disc = ab * ab - bb * (glm::dot(A, A) - radius * radius);
  if (disc < 0.0F) return;
  const float y = (-ab + std::sqrt(disc)) / bb;
  const glm::vec3 at(centre.x, y, centre.z);
  const float along = glm::dot(at - a, u);
  if (along < 0.0F || along > length) return;
  const glm::vec3 closest = a + u * along;
  touch.Consider(y, closest, (at - closest) / radius);
}

void TouchTriangle(const glm::vec3& centre, float radius, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                   Touch& touch) {
  // No touch on it can be higher than its highest corner allows.
  if (std::max({a.y, b.y, c.y}) + radius <= touch.centreY) return;
  glm::vec3 n = glm::cross(b - a, c - a);
  const float area = glm::length(n);
  if (area < 1e-8F) return;
  n /= area;
  if (n.y < 0.0F) n = -n;
  if (n.y > 1e-4F) {
    // On the face: the centre r above the plane, touching at the foot of the normal.
    const float y = a.y + (radius - n.x * (centre.x - a.x) - n.z * (centre.z - a.z)) / n.y;
    const glm::vec3 at = glm::vec3(centre.x, y, centre.z) - n * radius;
    // Inside the triangle, seen from above.
    const auto side = [](const glm::vec3& p, const glm::vec3& q, const glm::vec3& r) {
      return (q.x - p.x) * (r.z - p.z) - (q.z - p.z) * (r.x - p.x);
    };
    const float s0 = side(a, b, at);
    const float s1 = side(b, c, at);
    const float s2 = side(c, a, at);
    if ((s0 >= 0.0F && s1 >= 0.0F && s2 >= 0.0F) || (s0 <= 0.0F && s1 <= 0.0F && s2 <= 0.0F)) {
      // A sphere coming down meets a flat triangle first where it meets its face, if it does.
      touch.Consider(y, at, n);
      return;
    }
  }
  TouchEdge(centre, radius, a, b, touch);
  TouchEdge(centre, radius, b, c, touch);
  TouchEdge(centre, radius, c, a, touch);
  TouchCorner(centre, radius, a, touch);
  TouchCorner(centre, radius, b, touch);
  TouchCorner(centre, radius, c, touch);
}

}  // namespace

bool TerrainCollider::DropSphere(const glm::vec3& centre, float radius, float drop, RaycastHit& hit) const {
  if (!HasField() || !(radius > 0.0F)) return false;
  const glm::vec3 origin = transform().position();
  const float cell = size / static_cast<float>(resolution - 1);
  const int lastCell = resolution - 2;
  const auto first = [&](float world, float corner) {
    return std::max(0, static_cast<int>(std::floor((world - radius - corner) / cell)));
  };
  const auto last = [&](float world, float corner) {
    return std::min(lastCell, static_cast<int>(std::floor((world + radius - corner) / cell)));
  };
  const auto at = [&](int x, int z) {
    return origin + glm::vec3(static_cast<float>(x) * cell, heights[static_cast<std::size_t>(z * resolution + x)],
                              static_cast<float>(z) * cell);
  };
  // Only triangles within the sphere's reach seen from above can be touched:
  // in cells, the centre's distance to each cell and to its diagonal tells.
  const float reach = radius / cell + 1e-4F;
  const float acrossDiagonal = reach * std::sqrt(2.0F);
  const float centreU = (centre.x - origin.x) / cell;
  const float centreV = (centre.z - origin.z) / cell;
  Touch touch;
  for (int z = first(centre.z, origin.z); z <= last(centre.z, origin.z); ++z) {
    for (int x = first(centre.x, origin.x); x <= last(centre.x, origin.x); ++x) {
      const float u = centreU - static_cast<float>(x);
      const float v = centreV - static_cast<float>(z);
      const float outU = std::max({0.0F, -u, u - 1.0F});
      const float outV = std::max({0.0F, -v, v - 1.0F});
      if (outU * outU + outV * outV > reach * reach) continue;
      // The same diagonal split as the collision triangles (from corner 00 to
      // 11): the triangle below it (v <= u), then the one above.
      if (v - u <= acrossDiagonal) TouchTriangle(centre, radius, at(x, z), at(x + 1, z + 1), at(x + 1, z), touch);
      if (u - v <= acrossDiagonal) TouchTriangle(centre, radius, at(x, z), at(x, z + 1), at(x + 1, z + 1), touch);
    }
  }
  const float fall = centre.y - touch.centreY;
  if (!(fall <= drop)) return false;
  hit.collider = const_cast<TerrainCollider*>(this);
  hit.point = touch.point;
  hit.normal = touch.normal;
  hit.distance = fall;
  return true;
}

float TerrainCollider::minHeight() const {
  if (heights.empty()) return 0.0F;
  return *std::min_element(heights.begin(), heights.end());
}

float TerrainCollider::maxHeight() const {
  if (heights.empty()) return 0.0F;
  return *std::max_element(heights.begin(), heights.end());
}

}  // namespace platform
