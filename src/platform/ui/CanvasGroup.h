#pragma once
// Fades and gates a whole UI subtree: alpha multiplies the colours below it;
// a group that is not interactable makes every button below it ignore clicks.

#include "platform/core/Component.h"

namespace platform {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0F;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace platform
