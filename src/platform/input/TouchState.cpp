/*
 * Keeps a list of the fingers that are down and the control each one owns. Down adds or restarts
 * an entry, Move updates it and returns the step since the last position, and Up removes it and
 * hands back a copy. Lookups by finger or control return null when nothing matches.
 */
#include "platform/input/TouchState.h"

#include <algorithm>

namespace platform {

const TouchState::Finger& TouchState::Down(std::int64_t id, glm::vec2 at, Control control) {
  lastWasTouch_ = true;
  // A finger SDL says landed again without leaving starts over.
  std::erase_if(fingers_, [id](const Finger& finger) { return finger.id == id; });
  // Checked after the old entry is erased, so a finger landing again can retake its own control.
  // None can be shared by several fingers.
  if (control != Control::None && Owner(control) != nullptr) control = Control::None;
  fingers_.push_back({id, control, at, at});
  // Points into the vector, so it holds only until the list next changes.
  return fingers_.back();
}

glm::vec2 TouchState::Move(std::int64_t id, glm::vec2 at) {
  Finger* finger = FindMutable(id);
  if (finger == nullptr) return glm::vec2(0.0F);
  lastWasTouch_ = true;
  const glm::vec2 moved = at - finger->at;
  finger->at = at;
  return moved;
}

std::optional<TouchState::Finger> TouchState::Up(std::int64_t id) {
  const auto found = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& finger) { return finger.id == id; });
  if (found == fingers_.end()) return std::nullopt;
  // Copied first, because the erase invalidates the iterator.
  const Finger left = *found;
  fingers_.erase(found);
  return left;
}

const TouchState::Finger* TouchState::Find(std::int64_t id) const {
  const auto found = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& finger) { return finger.id == id; });
  return found == fingers_.end() ? nullptr : &*found;
}

TouchState::Finger* TouchState::FindMutable(std::int64_t id) { return const_cast<Finger*>(Find(id)); }

const TouchState::Finger* TouchState::Owner(Control control) const {
  const auto found =
      std::find_if(fingers_.begin(), fingers_.end(), [control](const Finger& finger) { return finger.control == control; });
  return found == fingers_.end() ? nullptr : &*found;
}

void TouchState::Disown() {
  for (Finger& finger : fingers_) {
    if (finger.control != Control::Ui) finger.control = Control::None;
  }
}

}  // namespace platform
