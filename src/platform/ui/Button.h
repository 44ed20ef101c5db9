#pragma once
// A clickable UI element. Its click bindings run when it is clicked while it is
// active, enabled and interactable, and no canvas group above it says no.
// A click that reaches them plays the button's click sound, if it has one.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {

struct AudioClip;

class Button : public Behaviour {
 public:
  bool interactable = true;
  std::shared_ptr<const AudioClip> clickSound;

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
