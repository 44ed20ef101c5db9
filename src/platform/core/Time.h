#pragma once
// Game time of the current engine. deltaTime is the real step scaled by
// timeScale; a time scale of 0 freezes game time, timers and game-time waits.

#include <cstdint>

namespace platform {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();          // game seconds since the engine started
  static float unscaledTime();  // real seconds since the engine started
  static float fixedDeltaTime();
  static std::int64_t frameCount();
  static float timeScale();
  // Negative or non-finite scales are refused with a log line.
  static void SetTimeScale(float scale);
};

}  // namespace platform
