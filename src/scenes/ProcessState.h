#pragma once
// The state that lives for the whole process rather than for one engine or one
// run: the look input, the record of played sounds, the menu's preferences
// instance, the data folder, the ad layer's statics and the level flags. Reset
// puts all of it back as a fresh process starts; the test fixture calls it so
// tests pass in any order.

namespace scenes {

class ProcessState {
 public:
  ProcessState() = delete;

  static void Reset();
};

}  // namespace scenes
