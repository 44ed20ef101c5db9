#pragma once
// Pointer look: the runners (mouse, touch drag) and the script console add
// yaw and pitch in degrees; the player takes what came since its last frame.

namespace platform {

class LookInput {
 public:
  LookInput() = delete;

  static void Add(float yawDegrees, float pitchDegrees);
  // What was added since the last call; resets to zero.
  static void Take(float& yawDegrees, float& pitchDegrees);
  static void Reset();
};

}  // namespace platform
