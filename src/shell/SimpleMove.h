#pragma once
// Slides its rectangle to `finalPosition` each time its object is shown, after
// waiting as long as the slide lasts; hidden, it jumps back to where it started
// so the next showing slides in again.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Ref.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/RectTransform.h"

namespace game {

class SimpleMove : public platform::Tweener {
 public:
  platform::Ref<platform::RectTransform> Panel;
  glm::vec3 finalPosition{0.0F};
  float time = 0.0F;
  int easeType = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec3 startPosition{0.0F};
  glm::vec2 startAnchoredPosition{0.0F};
};

}  // namespace game
