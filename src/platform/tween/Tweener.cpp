/*
 * Advances an object's tweens by the frame's time and drops those that have ended. Add and Update
 * both go through Step, which uses up the delay, then turns elapsed time into eased progress for
 * the apply function.
 */
#include "platform/tween/Tweener.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {

void Tweener::Add(Tween tween) {
  Running running{std::move(tween)};
  // A step of zero seconds shows the start value at once when there is no delay.
  if (Step(running, 0.0F)) running_.push_back(std::move(running));
}

void Tweener::Update() {
  const float seconds = Time::deltaTime();
  // An apply function may add tweens; step over what was there when the frame began.
  std::vector<Running> current = std::move(running_);
  running_.clear();
  std::vector<Running> kept;
  kept.reserve(current.size());
  for (Running& running : current) {
    if (Step(running, seconds)) kept.push_back(std::move(running));
  }
  // Tweens added during the loop go after the older ones and first advance next frame.
  for (Running& added : running_) kept.push_back(std::move(added));
  running_ = std::move(kept);
}

Tweener& Tweener::Of(GameObject& object) {
  if (auto* tweener = object.GetComponent<Tweener>(); tweener != nullptr) return *tweener;
  return object.AddComponent<Tweener>();
}

bool Tweener::Step(Running& running, float seconds) {
  const Tween& tween = running.tween;
  if (running.waited < tween.delay) {
    running.waited += seconds;
    if (running.waited < tween.delay) return true;
    // Time beyond the delay counts towards the tween: delay 0.5, waited 0.4 and a 0.3 step leave
    // 0.2.
    seconds = running.waited - tween.delay;
  }
  // Also keeps the division below from dividing by zero.
  if (tween.duration <= 0.0F) {
    if (tween.apply) tween.apply(EaseCurve::Evaluate(tween.ease, 1.0F));
    return false;
  }
  running.elapsed += seconds;
  const float cycles = running.elapsed / tween.duration;
  if (tween.loop == Loop::Once) {
    if (tween.apply) tween.apply(EaseCurve::Evaluate(tween.ease, std::fmin(cycles, 1.0F)));
    return cycles < 1.0F;
  }
  // Back and forth: even cycles go out, odd cycles come back.
  const float whole = std::floor(cycles);
  const float part = cycles - whole;
  // With duration 2 and elapsed 2.5, cycles is 1.25: whole is 1, so it is coming back, at progress
  // 0.75.
  const bool back = static_cast<long long>(whole) % 2 == 1;
  if (tween.apply) tween.apply(EaseCurve::Evaluate(tween.ease, back ? 1.0F - part : part));
  return true;
}

}  // namespace platform
