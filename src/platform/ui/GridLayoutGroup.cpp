#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void GridLayoutGroup::LateUpdate() { Arrange(); }

void GridLayoutGroup::Arrange() {
  const int perRow = std::max(columns, 1);
  const glm::vec2 step = cellSize + spacing;
  int cell = 0;
  for (Transform* child : transform().children()) {
    // Hidden first: most of a HUD's health bars are, and they need no search of their components.
    GameObject& object = child->gameObject();
    if (!object.activeSelf()) continue;
    auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr) continue;
    const glm::vec2 at{static_cast<float>(cell % perRow), static_cast<float>(cell / perRow)};
    rect->anchorMin = rect->anchorMax = {0.0F, 1.0F};
    rect->pivot = {0.0F, 1.0F};
    rect->sizeDelta = cellSize;
    rect->anchoredPosition = {at.x * step.x, -at.y * step.y};
    ++cell;
  }
}

}  // namespace platform
