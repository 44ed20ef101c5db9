#pragma once
// Runs an object's tweens in game time: each waits its delay, then feeds its
// eased progress (0 to 1) to its apply function over its duration, once or
// back and forth for ever. Tweens pause while the object is inactive.

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/tween/EaseCurve.h"

namespace platform {

class Tweener : public Behaviour {
 public:
  enum class Loop { Once, PingPong };

  struct Tween {
    float duration = 0.0F;
    float delay = 0.0F;
    Ease ease = Ease::notUsed;
    Loop loop = Loop::Once;
    std::function<void(float progress)> apply;
  };

  // Adds a tween; one with nothing to wait for and no length applies its end at once.
  void Add(Tween tween);
  void Clear() { running_.clear(); }
  std::size_t count() const { return running_.size(); }

  void Update() override;

  // Finds the tweener of `object`, adding one when there is none.
  static Tweener& Of(GameObject& object);

 private:
  struct Running {
    Tween tween;
    float waited = 0.0F;
    float elapsed = 0.0F;
  };
  // Moves one tween on by `seconds`; false once it has ended.
  static bool Step(Running& running, float seconds);

  std::vector<Running> running_;
};

}  // namespace platform
