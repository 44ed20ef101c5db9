/*
 * Checks that the shared generator repeats itself for a seed and keeps its draws inside the range
 * asked for. InitState sets the state that later draws go on from, so tests that look at many
 * draws seed it first and give the same result in each run.
 */
#include "platform/core/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Mixes all three kinds of draw, 60 values in all, so that each kind has to follow the seed.
std::vector<float> Draws(std::uint32_t seed) {
  Random::InitState(seed);
  std::vector<float> draws;
  for (int i = 0; i < 20; ++i) {
    draws.push_back(static_cast<float>(Random::Range(0, 1000)));
    draws.push_back(Random::Range(-5.0F, 5.0F));
    draws.push_back(Random::value());
  }
  return draws;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
}

TEST(Random, IntegerRangeCoversMinToJustBelowMax) {
  Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-1, 3));
  EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
}

TEST(Random, TheWidestIntegerRangeStaysInsideIt) {
  // The width of this range, 4294967295, does not fit an int, so computing it as one would
  // overflow.
  Random::InitState(7);
  for (int i = 0; i < 1000; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FloatsStayInsideTheirRange) {
  Random::InitState(7);
  for (int i = 0; i < 2000; ++i) {
    const float x = Random::Range(2.0F, 3.0F);
    EXPECT_GE(x, 2.0F);
    EXPECT_LE(x, 3.0F);
    const float v = Random::value();
    EXPECT_GE(v, 0.0F);
    EXPECT_LE(v, 1.0F);
  }
}

// Covers bounds that are equal or the wrong way round. They are whole numbers, so the casts to int
// below lose nothing.
struct EmptyRange {
  float min;
  float max;
};

class EmptyRanges : public ::testing::TestWithParam<EmptyRange> {};

TEST_P(EmptyRanges, GiveTheMinimum) {
  const EmptyRange range = GetParam();
  EXPECT_EQ(Random::Range(static_cast<int>(range.min), static_cast<int>(range.max)), static_cast<int>(range.min));
  EXPECT_EQ(Random::Range(range.min, range.max), range.min);
}

INSTANTIATE_TEST_SUITE_P(Ranges, EmptyRanges,
                         ::testing::Values(EmptyRange{5.0F, 5.0F}, EmptyRange{5.0F, 2.0F},
                                           EmptyRange{-3.0F, -8.0F}));

}  // namespace
}  // namespace platform
