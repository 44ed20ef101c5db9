/*
 * Keeps the touch controls' actions in one tracker shared by the whole program, with a slot per
 * Action value. Action::Count is turned away on every write and query, because it would index one
 * past the last slot.
 */
#include "platform/input/TouchActions.h"

#include <cstddef>

#include "platform/input/FrameEdges.h"

namespace platform {
namespace {

constexpr std::size_t kActions = static_cast<std::size_t>(Action::Count);

FrameEdges<kActions>& State() {
  static FrameEdges<kActions> state;
  return state;
}

std::size_t Index(Action action) { return static_cast<std::size_t>(action); }

}  // namespace

void TouchActions::Hold(Action action, bool held) {
  if (action == Action::Count) return;
  if (held) {
    State().Press(Index(action));
  } else {
    State().Release(Index(action));
  }
}

// Goes through Hold twice, so Action::Count is ignored here too and the action is left released.
void TouchActions::Tap(Action action) {
  Hold(action, true);
  Hold(action, false);
}

bool TouchActions::Held(Action action) { return action != Action::Count && State().Held(Index(action)); }
bool TouchActions::Pressed(Action action) { return action != Action::Count && State().Down(Index(action)); }
bool TouchActions::Released(Action action) { return action != Action::Count && State().Up(Index(action)); }
void TouchActions::BeginFrame() { State().BeginFrame(); }
void TouchActions::Reset() { State() = FrameEdges<kActions>{}; }

}  // namespace platform
