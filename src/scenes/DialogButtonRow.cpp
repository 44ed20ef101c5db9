/*
 * Sets both vertical anchors of the row's live rects to one height, chosen by the button above.
 */
#include "scenes/DialogButtonRow.h"

namespace scenes {

void DialogButtonRow::OnEnable() {
  const float height = above && above->activeSelf() ? rowUnderAbove : rowAlone;
  for (const auto& button : row) {
    if (!button) continue;
    button->anchorMin.y = height;
    button->anchorMax.y = height;
  }
}

}  // namespace scenes
