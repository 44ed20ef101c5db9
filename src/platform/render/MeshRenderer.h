#pragma once
// Draws a mesh at its object's transform in one flat colour. Data only: the
// desktop renderer reads it.

#include <memory>

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"
#include "platform/render/Mesh.h"

namespace platform {

class MeshRenderer : public Behaviour {
 public:
  std::shared_ptr<const Mesh> mesh;
  glm::vec4 color{1.0F};
};

}  // namespace platform
