#pragma once
// The ease curves the motion effects choose by number. 0 leaves the default
// curve (linear); the others follow in the usual order, quad to elastic.

namespace platform {

enum class Ease {
  notUsed = 0,
  linear,
  easeOutQuad,
  easeInQuad,
  easeInOutQuad,
  easeInCubic,
  easeOutCubic,
  easeInOutCubic,
  easeInQuart,
  easeOutQuart,
  easeInOutQuart,
  easeInQuint,
  easeOutQuint,
  easeInOutQuint,
  easeInSine,
  easeOutSine,
  easeInOutSine,
  easeInExpo,
  easeOutExpo,
  easeInOutExpo,
  easeInCirc,
  easeOutCirc,
  easeInOutCirc,
  easeInBounce,
  easeOutBounce,
  easeInOutBounce,
  easeInBack,
  easeOutBack,
  easeInOutBack,
  easeInElastic,
  easeOutElastic,
  easeInOutElastic,
};

class EaseCurve {
 public:
  EaseCurve() = delete;

  // The curve's value at `t` (0..1, clamped): 0 at the start, 1 at the end, in between it may overshoot.
  static float Evaluate(Ease ease, float t);
  // The curve for a number from the scene data; numbers out of range get the default curve.
  static Ease FromNumber(int number);
};

}  // namespace platform
