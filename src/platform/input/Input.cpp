/*
 * Keeps one FrameEdges for all keys, indexed by KeyCode. Press and Release change its pending
 * side, and the getters see the result only after BeginFrame.
 */
#include "platform/input/Input.h"

#include <cstddef>

#include "platform/input/FrameEdges.h"

namespace platform {
namespace {

constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);

FrameEdges<kKeys>& State() {
  static FrameEdges<kKeys> state;
  return state;
}

std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

// Count equals the bitset's size, so its index would be out of range; None stands for an unbound
// slot and must never read as held.
bool Valid(KeyCode key) { return key != KeyCode::None && key != KeyCode::Count; }

}  // namespace

bool Input::GetKey(KeyCode key) { return Valid(key) && State().Held(Index(key)); }
bool Input::GetKeyDown(KeyCode key) { return Valid(key) && State().Down(Index(key)); }
bool Input::GetKeyUp(KeyCode key) { return Valid(key) && State().Up(Index(key)); }

void Input::Press(KeyCode key) {
  if (Valid(key)) State().Press(Index(key));
}

void Input::Release(KeyCode key) {
  if (Valid(key)) State().Release(Index(key));
}

void Input::BeginFrame() { State().BeginFrame(); }

void Input::Reset() { State() = FrameEdges<kKeys>{}; }

}  // namespace platform
