/*
 * Draws every number from one shared generator, so each draw moves the sequence on for all later
 * callers, and InitState restarts it.
 */
#include "platform/core/Random.h"

#include <random>

#include "platform/core/UniformDraw.h"

namespace platform {
namespace {

std::mt19937& Generator() {
  // Built on first use, so it is ready even during static construction.
  static std::mt19937 generator(Random::kStartSeed);
  return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  return UniformDraw::Int(Generator(), minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return UniformDraw::Float(Generator(), minInclusive, maxInclusive);
}

float Random::value() { return UniformDraw::Unit(Generator()); }

}  // namespace platform
