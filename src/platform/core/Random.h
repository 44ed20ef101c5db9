#pragma once
// The game's random numbers: one seedable generator for the whole run, so a
// seeded run (--seed N) repeats exactly, with any compiler and standard
// library (the draws are mapped by UniformDraw).

#include <cstdint>

namespace platform {

class Random {
 public:
  static constexpr std::uint32_t kStartSeed = 5489U;  // where a run not given --seed starts

  static void InitState(std::uint32_t seed);
  static int Range(int minInclusive, int maxExclusive);      // min when the range is empty
  static float Range(float minInclusive, float maxInclusive);
  static float value();  // 0 to just below 1
};

}  // namespace platform
