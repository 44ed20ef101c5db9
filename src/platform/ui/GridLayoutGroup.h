#pragma once
// Lays its active children out in a grid from its top left corner, row by
// row: each child takes the next cell, so children that are hidden leave no
// gap. Runs after the frame's updates, so what they showed this frame is in
// place before it is drawn.

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

class GridLayoutGroup : public Behaviour {
 public:
  glm::vec2 cellSize{100.0F, 100.0F};
  glm::vec2 spacing{0.0F, 0.0F};
  int columns = 1;

  void LateUpdate() override;
  // Places the children now.
  void Arrange();
};

}  // namespace platform
