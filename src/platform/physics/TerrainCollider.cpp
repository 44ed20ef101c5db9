#include "platform/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace platform {

float TerrainCollider::HeightAt(float worldX, float worldZ) const {
  const glm::vec3 origin = transform().position();
  if (resolution < 2 || heights.size() != static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution) ||
      size <= 0.0F) {
    return origin.y;
  }
  const float cell = size / static_cast<float>(resolution - 1);
  const float fx = (worldX - origin.x) / cell;
  const float fz = (worldZ - origin.z) / cell;
  const float last = static_cast<float>(resolution - 1);
  if (fx < 0.0F || fz < 0.0F || fx > last || fz > last) return origin.y;
  const int x0 = std::min(static_cast<int>(fx), resolution - 2);
  const int z0 = std::min(static_cast<int>(fz), resolution - 2);
  const float tx = fx - static_cast<float>(x0);
  const float tz = fz - static_cast<float>(z0);
  auto at = [this](int x, int z) { return heights[static_cast<std::size_t>(z * resolution + x)]; };
  // The same diagonal split as the collision triangles (from corner 00 to 11).
  float h = 0.0F;
  if (tx >= tz) {
    h = at(x0, z0) + tx * (at(x0 + 1, z0) - at(x0, z0)) + tz * (at(x0 + 1, z0 + 1) - at(x0 + 1, z0));
  } else {
    h = at(x0, z0) + tz * (at(x0, z0 + 1) - at(x0, z0)) + tx * (at(x0 + 1, z0 + 1) - at(x0, z0 + 1));
  }
  return origin.y + h;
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
