#pragma once
// Scales its rectangle to `finalSize` each time its object is shown; left at
// its defaults (size 0, no time) it shrinks the panel to nothing at once.

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace game {

class SimpleScale : public platform::Behaviour {
 public:
  platform::Ref<platform::RectTransform> Panel;
  glm::vec3 finalSize{0.0F};
  float time = 0.0F;
  int easeType = 0;

  void OnEnable() override;
};

}  // namespace game
