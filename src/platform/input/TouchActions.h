#pragma once
// The actions the touch screen's controls hold (the move stick's directions,
// fire, zoom, reload), kept apart from the keys so a rebinding never touches
// them; the binding table's Held, Pressed and Released read both. Edges
// become visible a frame at a time, as keys' do. Main thread only.

#include "platform/input/Action.h"

namespace platform {

class TouchActions {
 public:
  TouchActions() = delete;

  static void Hold(Action action, bool held);
  static void Tap(Action action);  // down and up within one frame
  static bool Held(Action action);
  static bool Pressed(Action action);
  static bool Released(Action action);
  static void BeginFrame();
  static void Reset();
};

}  // namespace platform
