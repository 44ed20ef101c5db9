#pragma once
// The input state of the current frame: which keys are held, and which went
// down or up since the last frame. Runners and the script console press and
// release keys at any time; the engine's read-input step (InputSystem) turns
// what happened since the last frame into this frame's edges.

#include "platform/input/KeyCode.h"

namespace platform {

class Input {
 public:
  // What game code reads.
  static bool GetKey(KeyCode key);      // held
  static bool GetKeyDown(KeyCode key);  // went down since the last frame
  static bool GetKeyUp(KeyCode key);    // went up since the last frame

  // What runners and scripts feed in.
  static void Press(KeyCode key);
  static void Release(KeyCode key);
  // Starts a frame: the edges fed in since the last call become visible.
  static void BeginFrame();
  static void Reset();
};

}  // namespace platform
