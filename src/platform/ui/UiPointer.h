#pragma once
// The mouse (or a finger) over the UI: which button it hovers and which one it
// holds down. A click is a press and a release over the same button, the way
// players expect buttons to work; the renderer reads hover and press to tint.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"

namespace platform {

class UiPointer {
 public:
  // Pointer events, with the current layout.
  void Move(glm::vec2 point, const std::vector<UiLayout::Element>& elements);
  void Press(glm::vec2 point, const std::vector<UiLayout::Element>& elements);
  // True when the release clicked a button (its bindings ran).
  bool Release(glm::vec2 point, const std::vector<UiLayout::Element>& elements);
  void Reset();

  Button* hovered() const { return hovered_.get(); }
  Button* pressed() const { return pressed_.get(); }
  // How `button` shows now: disabled when it ignores clicks, pressed while held, highlighted under the pointer.
  Button::State StateOf(const Button& button) const;

 private:
  Ref<Button> hovered_;
  Ref<Button> pressed_;
};

}  // namespace platform
