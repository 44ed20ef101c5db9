#pragma once
// A dark, see-through disc on the ground under an object, so one can tell
// where it stands and how far away it is. Data only: the renderer draws it.

#include <glm/mat4x4.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

class BlobShadow : public Behaviour {
 public:
  float radius = 0.6F;
  float opacity = 0.4F;
  float groundOffset = 0.0F;  // from the object's origin down to the ground (negative: the ground is lower)

  // The disc's place for a mesh of radius 1: flat at the object's x and z on
  // its ground, whatever way the object is turned.
  glm::mat4 DiscMatrix() const;
};

}  // namespace platform
