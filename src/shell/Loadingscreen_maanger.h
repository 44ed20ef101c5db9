#pragma once
// The loading-screen scene's only job: 2 seconds after it opens, open the game.

#include "platform/core/Behaviour.h"

namespace game {

class Loadingscreen_maanger : public platform::Behaviour {
 public:
  static constexpr float kWaitBeforeGame = 2.0F;

  void Start() override;

 private:
  platform::Routine OpenGameAfterWait();
};

}  // namespace game
