#pragma once
// The space a camera sees, as six planes taken from its view-projection
// matrix, for leaving out of a frame what lies wholly outside it. A sphere
// counts as seen unless it is entirely on the outer side of one plane, so
// anything partly inside is kept.

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

class ViewFrustum {
 public:
  explicit ViewFrustum(const glm::mat4& viewProjection);

  bool Sees(const glm::vec3& centre, float radius) const;

  // A sphere round everything `model` places of a shape whose own bounding sphere is (centre, radius).
  static glm::vec4 PlacedSphere(const glm::mat4& model, const glm::vec3& centre, float radius);

 private:
  std::array<glm::vec4, 6> planes_;  // xyz the inward normal (unit length), w the offset
};

}  // namespace platform
