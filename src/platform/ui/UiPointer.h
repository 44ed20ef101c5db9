#pragma once
// The mouse (or a finger) over the UI: where it is and which button it holds
// down. A click is a press and a release over the same button, the way
// players expect buttons to work. What it hovers is asked of each frame's
// layout, so a dialog a click opens over a button takes the highlight from it
// at once; the renderer reads hover and press to tint.

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"

namespace platform {

class UiPointer {
 public:
  // Pointer events; a press and a release with the current layout.
  void Move(glm::vec2 point);
  void Press(glm::vec2 point, const std::vector<UiLayout::Element>& elements);
  // True when the release clicked a button (its bindings ran).
  bool Release(glm::vec2 point, const std::vector<UiLayout::Element>& elements);
  void Reset();

  // The button under the pointer in this layout; null when there is none or the pointer is not known.
  Button* HoveredIn(const std::vector<UiLayout::Element>& elements) const;
  Button* pressed() const { return pressed_.get(); }
  // How `button` shows with `hovered` under the pointer: disabled when it ignores clicks, pressed
  // while held, highlighted under the pointer.
  Button::State StateOf(const Button& button, const Button* hovered) const;

 private:
  std::optional<glm::vec2> at_;
  Ref<Button> pressed_;
};

}  // namespace platform
