// A seed gives these exact draws whatever the compiler and standard library:
// the mapping from the generator's words to ranges is ours.

#include "platform/core/UniformDraw.h"

#include <climits>

#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace platform {
namespace {

TEST(UniformDraw, SeedFortyTwoGivesTheseDrawsInThisOrder) {
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0, 10), 3);
  EXPECT_EQ(Random::Range(0, 10), 7);
  EXPECT_EQ(Random::Range(0, 10), 9);
  EXPECT_EQ(Random::Range(0, 10), 1);
  EXPECT_EQ(Random::Range(-60.0F, 60.0F), 27.8392715F);
  EXPECT_EQ(Random::Range(-60.0F, 60.0F), 33.5629196F);
  EXPECT_EQ(Random::Range(-60.0F, 60.0F), 11.8390198F);
  EXPECT_EQ(Random::value(), 0.596850157F);
  EXPECT_EQ(Random::value(), 0.156018645F);
}

TEST(UniformDraw, DoublesTakeTwoWordsAndTheWidestIntegerRangeOne) {
  std::mt19937 generator(7);
  EXPECT_EQ(UniformDraw::UnitDouble(generator), 0.22733907496470684);
  EXPECT_EQ(UniformDraw::Int(generator, INT_MIN, INT_MAX), 1202242072);
}

}  // namespace
}  // namespace platform
