/*
 * Maps a curve choice and a progress value to eased progress. FromNumber turns a plain number into
 * an Ease, and Evaluate clamps the progress and hands it to the matching tweeny curve through Run.
 * Nothing is stored, so the same input gives the same result and calls may come in any order.
 */
#include "platform/tween/EaseCurve.h"

#include <algorithm>

#include <tweeny/easing.h>

namespace platform {
namespace {

template <typename Curve>
float Run(float t) {
  // Running from 0 to 1 makes the result a bare factor that callers can scale to their own range.
  // The template keyword is required because Curve is a template parameter.
  return Curve::template run<float>(t, 0.0F, 1.0F);
}

}  // namespace

float EaseCurve::Evaluate(Ease ease, float t) {
  // Progress past the end holds the end value: 1.2 is treated as 1. NaN passes through the clamp
  // unchanged.
  t = std::clamp(t, 0.0F, 1.0F);
  switch (ease) {
    case Ease::notUsed:
    case Ease::linear: return t;
    // Quad lists Out before In, unlike the families after it, so number 2 is easeOutQuad and 3 is
    // easeInQuad. At t 0.5 they give 0.75 and 0.25.
    case Ease::easeOutQuad: return Run<tweeny::easing::quadraticOutEasing>(t);
    case Ease::easeInQuad: return Run<tweeny::easing::quadraticInEasing>(t);
    case Ease::easeInOutQuad: return Run<tweeny::easing::quadraticInOutEasing>(t);
    case Ease::easeInCubic: return Run<tweeny::easing::cubicInEasing>(t);
    case Ease::easeOutCubic: return Run<tweeny::easing::cubicOutEasing>(t);
    case Ease::easeInOutCubic: return Run<tweeny::easing::cubicInOutEasing>(t);
    case Ease::easeInQuart: return Run<tweeny::easing::quarticInEasing>(t);
    case Ease::easeOutQuart: return Run<tweeny::easing::quarticOutEasing>(t);
    case Ease::easeInOutQuart: return Run<tweeny::easing::quarticInOutEasing>(t);
    case Ease::easeInQuint: return Run<tweeny::easing::quinticInEasing>(t);
    case Ease::easeOutQuint: return Run<tweeny::easing::quinticOutEasing>(t);
    case Ease::easeInOutQuint: return Run<tweeny::easing::quinticInOutEasing>(t);
    case Ease::easeInSine: return Run<tweeny::easing::sinusoidalInEasing>(t);
    case Ease::easeOutSine: return Run<tweeny::easing::sinusoidalOutEasing>(t);
    case Ease::easeInOutSine: return Run<tweeny::easing::sinusoidalInOutEasing>(t);
    case Ease::easeInExpo: return Run<tweeny::easing::exponentialInEasing>(t);
    case Ease::easeOutExpo: return Run<tweeny::easing::exponentialOutEasing>(t);
    case Ease::easeInOutExpo: return Run<tweeny::easing::exponentialInOutEasing>(t);
    case Ease::easeInCirc: return Run<tweeny::easing::circularInEasing>(t);
    case Ease::easeOutCirc: return Run<tweeny::easing::circularOutEasing>(t);
    case Ease::easeInOutCirc: return Run<tweeny::easing::circularInOutEasing>(t);
    case Ease::easeInBounce: return Run<tweeny::easing::bounceInEasing>(t);
    case Ease::easeOutBounce: return Run<tweeny::easing::bounceOutEasing>(t);
    case Ease::easeInOutBounce: return Run<tweeny::easing::bounceInOutEasing>(t);
    // Back and elastic curves can leave 0..1 on the way, so an apply function must accept values
    // outside that range.
    case Ease::easeInBack: return Run<tweeny::easing::backInEasing>(t);
    case Ease::easeOutBack: return Run<tweeny::easing::backOutEasing>(t);
    case Ease::easeInOutBack: return Run<tweeny::easing::backInOutEasing>(t);
    case Ease::easeInElastic: return Run<tweeny::easing::elasticInEasing>(t);
    case Ease::easeOutElastic: return Run<tweeny::easing::elasticOutEasing>(t);
    case Ease::easeInOutElastic: return Run<tweeny::easing::elasticInOutEasing>(t);
  }
  // Reached only by an Ease value that matches no enumerator; it behaves as linear.
  return t;
}

Ease EaseCurve::FromNumber(int number) {
  // The bound is the last enumerator, 31, so 32 and -1 both give notUsed. A curve appended to the
  // enum must become the new bound here, or its number is refused.
  if (number < 0 || number > static_cast<int>(Ease::easeInOutElastic)) return Ease::notUsed;
  return static_cast<Ease>(number);
}

}  // namespace platform
