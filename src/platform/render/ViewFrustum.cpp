/*
 * Derives six inward-facing planes once per matrix, then tests spheres against them by signed
 * distance. PlacedSphere carries a shape's own sphere through its model matrix, ready for that
 * test.
 */
#include "platform/render/ViewFrustum.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace platform {

ViewFrustum::ViewFrustum(const glm::mat4& viewProjection) {
  // Each plane is the last row of the matrix plus or minus one of the others (clip space: -w <= x, y, z <= w).
  const glm::vec4 row0(viewProjection[0][0], viewProjection[1][0], viewProjection[2][0], viewProjection[3][0]);
  const glm::vec4 row1(viewProjection[0][1], viewProjection[1][1], viewProjection[2][1], viewProjection[3][1]);
  const glm::vec4 row2(viewProjection[0][2], viewProjection[1][2], viewProjection[2][2], viewProjection[3][2]);
  const glm::vec4 row3(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3], viewProjection[3][3]);
  planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (glm::vec4& plane : planes_) {
    // With a unit normal, the dot product plus w is a true distance that can be compared with a
    // radius; a zero normal is left undivided.
    const float length = glm::length(glm::vec3(plane));
    if (length > 0.0F) plane /= length;
  }
}

bool ViewFrustum::Sees(const glm::vec3& centre, float radius) const {
  return std::all_of(planes_.begin(), planes_.end(), [&](const glm::vec4& plane) {
    // A centre 1.5 outside a plane with radius 2 gives -1.5 >= -2, so it is kept.
    return glm::dot(glm::vec3(plane), centre) + plane.w >= -radius;
  });
}

glm::vec4 ViewFrustum::PlacedSphere(const glm::mat4& model, const glm::vec3& centre, float radius) {
  // The longest column is the largest axis scale: scales of 1, 3 and 1 turn radius 2 into 6.
  const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                glm::length(glm::vec3(model[2]))});
  return {glm::vec3(model * glm::vec4(centre, 1.0F)), radius * scale};
}

}  // namespace platform
