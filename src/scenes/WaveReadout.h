#pragma once
// The HUD's wave plate shows only while a wave is on. Once the last wave is
// cleared the wave number has moved one past the level's last, and the plate
// would read a wave the level does not have; it goes until the scene is left.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {
class GamePenals_controler;
}

namespace scenes {

class WaveReadout : public platform::Behaviour {
 public:
  platform::Ref<game::GamePenals_controler> hud;
  platform::Ref<platform::GameObject> plate;

  void Update() override;
};

}  // namespace scenes
