#pragma once
// The win dialog's Replay and Home buttons: in their row under Next Level when
// that shows, else (the last level has no next) in the middle of the room the
// results leave, so no hole stays where Next Level was. Placed each time the
// dialog opens, once the level has said whether Next Level shows.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace scenes {

class WinDialogButtons : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> next;
  std::vector<platform::Ref<platform::RectTransform>> row;
  float rowUnderNext = 0.0F;  // the row's height in the dialog (0 bottom, 1 top) with Next Level
  float rowAlone = 0.0F;      // and without it

  void OnEnable() override;
};

}  // namespace scenes
