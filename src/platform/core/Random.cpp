#include "platform/core/Random.h"

#include <random>

namespace platform {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(5489U);
  return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<long long> pick(minInclusive, static_cast<long long>(maxExclusive) - 1);
  return static_cast<int>(pick(Generator()));
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> pick(minInclusive, maxInclusive);
  return pick(Generator());
}

float Random::value() { return std::generate_canonical<float, 24>(Generator()); }

}  // namespace platform
