#pragma once
// Wobbles its object about the up axis, 90 degrees out and back for ever;
// every showing adds one more wobble.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/EaseCurve.h"

namespace game {

class SimpleRotate : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> Panel;
  float time = 2.0F;
  int easeType = static_cast<int>(platform::Ease::easeOutElastic);

  void OnEnable() override;
};

}  // namespace game
