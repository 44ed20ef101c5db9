/*
 * Moves both vertical anchors of each row button to one height on enabling, chosen by whether
 * `next` is active.
 */
#include "scenes/WinDialogButtons.h"

namespace scenes {

void WinDialogButtons::OnEnable() {
  const float height = next && next->activeSelf() ? rowUnderNext : rowAlone;
  for (const auto& button : row) {
    if (!button) continue;
    button->anchorMin.y = height;
    button->anchorMax.y = height;
  }
}

}  // namespace scenes
