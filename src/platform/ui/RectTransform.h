#pragma once
// Where a UI element sits inside its parent's rectangle: anchors (0..1 of the
// parent), a pivot, an offset from the anchors and a size. Layout follows the
// window because positions are relative to the anchors.

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace platform {

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5F, 0.5F};
  glm::vec2 anchorMax{0.5F, 0.5F};
  glm::vec2 pivot{0.5F, 0.5F};
  glm::vec2 anchoredPosition{0.0F, 0.0F};
  glm::vec2 sizeDelta{100.0F, 100.0F};

  // Anchors at the parent's corners: the element fills its parent.
  void Stretch() {
    anchorMin = {0.0F, 0.0F};
    anchorMax = {1.0F, 1.0F};
    sizeDelta = {0.0F, 0.0F};
  }
};

}  // namespace platform
