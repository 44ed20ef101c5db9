/*
 * Turns presses and releases into button clicks. Press remembers the button under the point, and
 * Release clicks it only if the same button is still hit in the layout passed then.
 */
#include "platform/ui/UiPointer.h"

#include "platform/ui/Button.h"

namespace platform {

void UiPointer::Move(glm::vec2 point) { at_ = point; }

void UiPointer::Press(glm::vec2 point, const std::vector<UiLayout::Element>& elements) {
  at_ = point;
  Button* target = UiLayout::ButtonAt(elements, point);
  pressed_ = (target != nullptr && target->IsInteractable()) ? target : nullptr;
}

bool UiPointer::Release(glm::vec2 point, const std::vector<UiLayout::Element>& elements) {
  at_ = point;
  Button* held = pressed_.get();
  // Cleared before the click, so bindings see no held button and a release elsewhere also ends the
  // hold.
  pressed_ = nullptr;
  if (held == nullptr || UiLayout::ButtonAt(elements, point) != held) return false;
  return held->Click();
}

Button* UiPointer::HoveredIn(const std::vector<UiLayout::Element>& elements) const {
  return at_ ? UiLayout::ButtonAt(elements, *at_) : nullptr;
}

Button::State UiPointer::StateOf(const Button& button, const Button* hovered) const {
  // Checked first, so a held button that stops accepting clicks shows as disabled.
  if (!button.IsInteractable()) return Button::State::Disabled;
  if (pressed_.get() == &button) return Button::State::Pressed;
  if (hovered == &button) return Button::State::Highlighted;
  return Button::State::Normal;
}

void UiPointer::Reset() {
  at_.reset();
  pressed_ = nullptr;
}

}  // namespace platform
