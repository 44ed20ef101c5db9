/*
 * Decides whether a click on a button counts and runs its bindings if so. Click asks
 * IsInteractable first, then plays the sound and calls the listeners in order.
 */
#include "platform/ui/Button.h"

#include <exception>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

const glm::vec4& Button::Tints::For(State state) const {
  switch (state) {
    case State::Highlighted: return highlighted;
    case State::Pressed: return pressed;
    case State::Disabled: return disabled;
    case State::Normal: break;
  }
  return normal;
}

void Button::AddListener(std::function<void()> action) {
  // An empty function is dropped here, since calling one would throw on each click.
  if (action) listeners_.push_back(std::move(action));
}

bool Button::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // The walk starts at the button's own object, so a group on the button itself counts too, and
  // one refusal anywhere up the tree is enough.
  for (const Transform* at = &transform(); at != nullptr; at = at->parent()) {
    const auto* group = at->gameObject().GetComponent<CanvasGroup>();
    if (group != nullptr && !group->interactable) return false;
  }
  return true;
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  // A binding may change the listeners (or destroy this button's object later
  // in the frame); run over a copy.
  const auto bindings = listeners_;
  AudioSource::PlayClipAtPoint(clickSound, transform().position(), 0.6F, 0.0F, 1.0F, 1.0F, 500.0F);
  for (const auto& action : bindings) {
    // Caught per binding, so one that throws does not stop those after it, and the click still
    // returns true.
    try {
      action();
    } catch (const std::exception& error) {
      Debug::LogError("Button " + name() + ": a click binding threw: " + error.what());
    }
  }
  return true;
}

}  // namespace platform
