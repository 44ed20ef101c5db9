/*
 * Tests the clock that the engine advances with each frame: scaled and unscaled time, the frame
 * count, and the refusal of bad scales and frame lengths. Time is read through static calls, while
 * each test makes a new TestEngine and expects the counts to begin at zero.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

constexpr float kFrame = testsupport::TestEngine::kFrame;

class ScaledTime : public ::testing::TestWithParam<float> {};

TEST_P(ScaledTime, DeltaTimeFollowsTheScaleWhileUnscaledDeltaTimeDoesNot) {
  testsupport::TestEngine t;
  const float scale = GetParam();
  Time::SetTimeScale(scale);
  t.Tick(60);
  EXPECT_FLOAT_EQ(Time::timeScale(), scale);
  EXPECT_FLOAT_EQ(Time::deltaTime(), kFrame * scale);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), kFrame);
  // Sixty frames add up to one unscaled second, so the scaled total equals the scale itself: 0.5
  // gives 0.5 seconds, and 0 leaves the clock standing while frames still count.
  EXPECT_NEAR(Time::time(), scale, 1e-4F);
  EXPECT_NEAR(Time::unscaledTime(), 1.0F, 1e-4F);
  EXPECT_EQ(Time::frameCount(), 60);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledTime, ::testing::Values(1.0F, 0.5F, 0.0F, 2.0F));

class RefusedTimeScale : public ::testing::TestWithParam<float> {};

TEST_P(RefusedTimeScale, IsLoggedAndLeavesTheScaleAsItWas) {
  testsupport::TestEngine t;
  // A valid scale other than 1 is set first, so the test can tell keeping the old value from going
  // back to a default.
  Time::SetTimeScale(0.5F);
  Time::SetTimeScale(GetParam());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5F);
  EXPECT_TRUE(t.log.Contains("Time scale"));
  t.Tick(1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), kFrame * 0.5F);
}

INSTANTIATE_TEST_SUITE_P(Scales, RefusedTimeScale,
                         ::testing::Values(-1.0F, -0.0001F, std::numeric_limits<float>::quiet_NaN(),
                                           std::numeric_limits<float>::infinity(),
                                           -std::numeric_limits<float>::infinity()));

TEST(Time, ABadFrameLengthCountsAsNoTimeAtAll) {
  testsupport::TestEngine t;
  // Each bad step still counts as a frame but adds nothing to either clock. A single NaN added to
  // a running total would make it NaN for good.
  for (float step : {-1.0F, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    t.engine.Frame(step);
  }
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_FLOAT_EQ(Time::time(), 0.0F);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.0F);
}

}  // namespace
}  // namespace platform
