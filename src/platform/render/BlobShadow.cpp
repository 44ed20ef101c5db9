#include "platform/render/BlobShadow.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"

namespace platform {
namespace {

// Just above the ground, so the ground does not cover it.
constexpr float kLift = 0.04F;

}  // namespace

glm::mat4 BlobShadow::DiscMatrix() const {
  const glm::vec3 at = transform().position() + glm::vec3(0.0F, groundOffset + kLift, 0.0F);
  return glm::scale(glm::translate(glm::mat4(1.0F), at), glm::vec3(radius, 1.0F, radius));
}

}  // namespace platform
