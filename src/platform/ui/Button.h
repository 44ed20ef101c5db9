#pragma once
// A clickable UI element. Its click bindings run when it is clicked while it is
// active, enabled and interactable, and no canvas group above it says no.
// A click that reaches them plays the button's click sound, if it has one.
// Its image is tinted by the state it is in, so the player sees the pointer
// over it and the press.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

struct AudioClip;

class Button : public Behaviour {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  // Multiplies the image's colour in each state; above 1 brightens (the result is capped at 1).
  struct Tints {
    glm::vec4 normal{1.0F};
    glm::vec4 highlighted{1.2F, 1.2F, 1.2F, 1.0F};
    glm::vec4 pressed{0.7F, 0.7F, 0.7F, 1.0F};
    glm::vec4 disabled{0.6F, 0.6F, 0.6F, 0.7F};
    const glm::vec4& For(State state) const;
  };

  bool interactable = true;
  std::shared_ptr<const AudioClip> clickSound;
  Tints tints;

  // Click bindings, run in the order they were added.
  void AddListener(std::function<void()> action);
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  // Whether a click would reach the bindings now.
  bool IsInteractable() const;
  // A click from the player, a script or a test; false when it was ignored.
  bool Click();

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
