/*
 * Turns raw 32-bit outputs of the caller's generator into bounded integers and fractions. No state
 * is kept here, so a seeded run repeats only while each call consumes the same outputs in the same
 * order.
 */
#include "platform/core/UniformDraw.h"

#include <cmath>
#include <cstdint>

namespace platform {

// Lemire's multiply-and-reject: the high half of draw * span, redrawn while
// the low half falls in the short stretch that would bias the result.
int UniformDraw::Int(std::mt19937& generator, int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first because the difference of two ints can overflow int.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  std::uint64_t product = std::uint64_t{generator()} * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    // This is 2^32 mod span through unsigned wraparound: for span 6 it is 4, so low halves 0 to 3
    // are redrawn.
    const std::uint32_t threshold = (0U - span) % span;
    while (low < threshold) {
      product = std::uint64_t{generator()} * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(product >> 32));
}

float UniformDraw::Unit(std::mt19937& generator) {
  const float unit = static_cast<float>(generator()) / 4294967296.0F;
  // Rounding to float can turn the largest outputs into exactly 1, which the half-open range
  // excludes.
  return unit < 1.0F ? unit : std::nextafter(1.0F, 0.0F);
}

double UniformDraw::UnitDouble(std::mt19937& generator) {
  // The first draw supplies the low 32 bits and the second the high ones; swapping them would
  // change seeded results.
  double sum = static_cast<double>(generator());
  sum += static_cast<double>(generator()) * 4294967296.0;
  const double unit = sum / 18446744073709551616.0;
  return unit < 1.0 ? unit : std::nextafter(1.0, 0.0);
}

float UniformDraw::Float(std::mt19937& generator, float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  const float unit = Unit(generator);
  return unit * (maxInclusive - minInclusive) + minInclusive;
}

}  // namespace platform
