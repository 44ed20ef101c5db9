#pragma once
// The start-up scene's logic: on the first run it shows the privacy panel (and
// remembers at once that it was shown); otherwise, or once the player accepts,
// it waits 5 seconds and opens the menu.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class load_menu : public platform::Behaviour {
 public:
  static constexpr float kWaitBeforeMenu = 5.0F;

  platform::Ref<platform::GameObject> PrivacyPanel;

  void Start() override;
  // Bound to the privacy panel's accept button.
  void loadMe();

 private:
  platform::Routine OpenMenuAfterWait();
};

}  // namespace game
