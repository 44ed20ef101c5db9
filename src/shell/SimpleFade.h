#pragma once
// Fades its own UI image in each time its object is shown.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace game {

class SimpleFade : public platform::Behaviour {
 public:
  platform::Ref<platform::RectTransform> Panel;
  float alphaSizeFrom = 0.0F;
  float alphaSizeTo = 1.0F;
  float time = 2.0F;
  int easeType = 0;

  void OnEnable() override;
};

}  // namespace game
