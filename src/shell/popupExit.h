#pragma once
// The exit confirmation: yes quits, no hides the medium banner and the popup.

#include "platform/core/Ref.h"
#include "shell/DescriptionPopup.h"

namespace game {

class Game_adsHandler;

class popupExit : public DescriptionPopup {
 public:
  platform::Ref<Game_adsHandler> Gads;

  void Start() override;

  // Button bindings.
  void btnYes();
  void btnNo();
};

}  // namespace game
