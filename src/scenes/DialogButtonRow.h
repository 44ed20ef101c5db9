#pragma once
// A dialog's row of buttons (the win dialog's Replay and Home, the loss
// dialog's): under the button above them when that shows, else in the middle of
// the room it leaves, so no hole stays where it was (the last level has no Next
// Level, a loss with nothing left to kill no Continue). Placed each time the
// dialog opens, once the level has said whether the button above shows.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

class DialogButtonRow : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> above;
  std::vector<platform::Ref<platform::RectTransform>> row;
  float rowUnderAbove = 0.0F;  // the row's height in the dialog (0 bottom, 1 top) with the button above
  float rowAlone = 0.0F;       // and without it

  void OnEnable() override;
};

}  // namespace scenes
