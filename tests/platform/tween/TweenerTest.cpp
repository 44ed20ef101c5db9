/*
 * Checks the easing curves and the component that plays tweens over game time. A curve is looked
 * up by number and evaluated from 0 to 1. The fixture builds a scene with one Tweener, and each
 * tween passes its progress to a callback that stores it in value, so a test advances the engine
 * and reads value and count.
 */
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/TestEngine.h"

namespace {

class EaseCurveTest : public ::testing::TestWithParam<int> {};

TEST_P(EaseCurveTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  const platform::Ease ease = platform::EaseCurve::FromNumber(GetParam());
  EXPECT_NEAR(platform::EaseCurve::Evaluate(ease, 0.0F), 0.0F, 1e-3F);
  EXPECT_NEAR(platform::EaseCurve::Evaluate(ease, 1.0F), 1.0F, 1e-3F);
}

// Range leaves out its end, so this covers 0 to 31; 32 is the first number past the list and maps
// to notUsed.
INSTANTIATE_TEST_SUITE_P(Numbers, EaseCurveTest, ::testing::Range(0, 32));

TEST(EaseCurve, NumbersFollowTheListedOrder) {
  using platform::Ease;
  using platform::EaseCurve;
  EXPECT_EQ(EaseCurve::FromNumber(1), Ease::linear);
  EXPECT_EQ(EaseCurve::FromNumber(2), Ease::easeOutQuad);
  EXPECT_EQ(EaseCurve::FromNumber(3), Ease::easeInQuad);
  EXPECT_EQ(EaseCurve::FromNumber(30), Ease::easeOutElastic);
  EXPECT_EQ(EaseCurve::FromNumber(31), Ease::easeInOutElastic);
  EXPECT_EQ(EaseCurve::FromNumber(32), Ease::notUsed);
  EXPECT_EQ(EaseCurve::FromNumber(-1), Ease::notUsed);
  EXPECT_FLOAT_EQ(EaseCurve::Evaluate(Ease::notUsed, 0.25F), 0.25F) << "the default curve is linear";
  EXPECT_LT(EaseCurve::Evaluate(Ease::easeInQuad, 0.5F), 0.5F);
  EXPECT_GT(EaseCurve::Evaluate(Ease::easeOutQuad, 0.5F), 0.5F);
}

class TweenerTest : public ::testing::Test {
 protected:
  TweenerTest() {
    t.engine.SetBuildList({{"Scene", [this] { tweener = &platform::GameObject::Create("Panel")->AddComponent<platform::Tweener>(); }}});
    t.engine.OpenScene(0);
    t.Tick();
  }
  testsupport::TestEngine t;
  platform::Tweener* tweener = nullptr;
  // Starts outside the 0 to 1 range of progress, so an untouched -1 proves the callback has not
  // run.
  float value = -1.0F;
};

TEST_F(TweenerTest, ATweenWaitsItsDelayThenRunsOverItsDuration) {
  // Duration 1 after a delay of 0.5. At 0.4 nothing has run, at 1.0 the tween is halfway, and at
  // 1.6 it is past its end at 1.5, so it gives exactly 1 and is removed.
  tweener->Add({1.0F, 0.5F, platform::Ease::linear, platform::Tweener::Loop::Once, [this](float p) { value = p; }});
  t.Advance(0.4F);
  EXPECT_EQ(value, -1.0F);
  t.Advance(0.6F);
  EXPECT_NEAR(value, 0.5F, 0.03F);
  t.Advance(0.6F);
  EXPECT_FLOAT_EQ(value, 1.0F);
  EXPECT_EQ(tweener->count(), 0U);
}

TEST_F(TweenerTest, ATweenWithoutLengthAppliesItsEndAtOnce) {
  tweener->Add({0.0F, 0.0F, platform::Ease::notUsed, platform::Tweener::Loop::Once, [this](float p) { value = p; }});
  // No time is advanced: Add itself has to call the callback and keep nothing.
  EXPECT_FLOAT_EQ(value, 1.0F);
  EXPECT_EQ(tweener->count(), 0U);
}

TEST_F(TweenerTest, PingPongGoesOutAndBackForEver) {
  tweener->Add({1.0F, 0.0F, platform::Ease::linear, platform::Tweener::Loop::PingPong, [this](float p) { value = p; }});
  t.Advance(0.5F);
  EXPECT_NEAR(value, 0.5F, 0.03F);
  // At 1.5 seconds the tween is half a second into its way back, so it reads 0.5 again; at 1.75 it
  // reads 0.25.
  t.Advance(1.0F);
  EXPECT_NEAR(value, 0.5F, 0.03F);
  t.Advance(0.25F);
  EXPECT_NEAR(value, 0.25F, 0.03F) << "coming back";
  t.Advance(10.0F);
  EXPECT_EQ(tweener->count(), 1U);
}

TEST_F(TweenerTest, APausedGameHoldsEveryTween) {
  tweener->Add({1.0F, 0.0F, platform::Ease::linear, platform::Tweener::Loop::Once, [this](float p) { value = p; }});
  t.Advance(0.25F);
  const float before = value;
  platform::Time::SetTimeScale(0.0F);
  t.Advance(5.0F);
  EXPECT_FLOAT_EQ(value, before);
  // The time scale is static, so it is put back for whatever runs next.
  platform::Time::SetTimeScale(1.0F);
}

}  // namespace
