#pragma once
// Draws in a range mapped from a 32-bit Mersenne Twister by our own code. The
// standard generator's sequence is fixed by the standard, its distributions are
// not, so a seed gives the same draws with every compiler and standard library
// only when the mapping is ours. The mapping is the one GCC's library uses, so
// seeded runs keep the outcomes they had.

#include <random>

namespace platform {

class UniformDraw {
 public:
  UniformDraw() = delete;

  // A whole number in [minInclusive, maxExclusive); min when the range is empty.
  static int Int(std::mt19937& generator, int minInclusive, int maxExclusive);
  // A number in [0, 1) with float precision.
  static float Unit(std::mt19937& generator);
  // A number in [0, 1) with double precision (two draws).
  static double UnitDouble(std::mt19937& generator);
  // minInclusive + Unit * (maxInclusive - minInclusive); min when the range is empty.
  static float Float(std::mt19937& generator, float minInclusive, float maxInclusive);
};

}  // namespace platform
