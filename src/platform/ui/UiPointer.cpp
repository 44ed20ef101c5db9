#include "platform/ui/UiPointer.h"

#include "platform/ui/Button.h"

namespace platform {

void UiPointer::Move(glm::vec2 point, const std::vector<UiLayout::Element>& elements) {
  hovered_ = UiLayout::ButtonAt(elements, point);
}

void UiPointer::Press(glm::vec2 point, const std::vector<UiLayout::Element>& elements) {
  Button* target = UiLayout::ButtonAt(elements, point);
  hovered_ = target;
  pressed_ = (target != nullptr && target->IsInteractable()) ? target : nullptr;
}

bool UiPointer::Release(glm::vec2 point, const std::vector<UiLayout::Element>& elements) {
  Button* held = pressed_.get();
  pressed_ = nullptr;
  Button* target = UiLayout::ButtonAt(elements, point);
  hovered_ = target;
  if (held == nullptr || target != held) return false;
  return held->Click();
}

Button::State UiPointer::StateOf(const Button& button) const {
  if (!button.IsInteractable()) return Button::State::Disabled;
  if (pressed_.get() == &button) return Button::State::Pressed;
  if (hovered_.get() == &button) return Button::State::Highlighted;
  return Button::State::Normal;
}

void UiPointer::Reset() {
  hovered_ = nullptr;
  pressed_ = nullptr;
}

}  // namespace platform
