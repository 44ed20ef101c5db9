#include "platform/input/Input.h"

#include <bitset>
#include <cstddef>

namespace platform {
namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

struct InputState {
  std::bitset<kKeys> held;
  std::bitset<kKeys> down;
  std::bitset<kKeys> up;
  std::bitset<kKeys> fed;  // as last pressed or released, which may be ahead of `held`
  std::bitset<kKeys> pendingDown;
  std::bitset<kKeys> pendingUp;
};

InputState& State() {
  static InputState state;
  return state;
}

std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

bool Valid(KeyCode key) { return key != KeyCode::None && key != KeyCode::Count; }

}  // namespace

bool Input::GetKey(KeyCode key) { return Valid(key) && State().held.test(Index(key)); }
bool Input::GetKeyDown(KeyCode key) { return Valid(key) && State().down.test(Index(key)); }
bool Input::GetKeyUp(KeyCode key) { return Valid(key) && State().up.test(Index(key)); }

// An edge counts only when it changes the key, so a repeated press is no new
// press, and the order of a quick release-and-press is kept.
void Input::Press(KeyCode key) {
  if (!Valid(key) || State().fed.test(Index(key))) return;
  State().fed.set(Index(key));
  State().pendingDown.set(Index(key));
}

void Input::Release(KeyCode key) {
  if (!Valid(key) || !State().fed.test(Index(key))) return;
  State().fed.reset(Index(key));
  State().pendingUp.set(Index(key));
}

void Input::BeginFrame() {
  InputState& state = State();
  // A key pressed and released between two frames shows both edges once.
  state.down = state.pendingDown;
  state.up = state.pendingUp;
  state.held = state.fed;
  state.pendingDown.reset();
  state.pendingUp.reset();
}

void Input::Reset() { State() = InputState{}; }

}  // namespace platform
