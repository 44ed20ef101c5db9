#pragma once
// One gun entry of the gun shop. When it is shown it becomes the selected gun
// at once, owned or not, and shows its buy button and price while locked or its
// play button once owned.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class WeaponStatus : public platform::Behaviour {
 public:
  int gunID = 0;
  int gunPrice = 0;
  platform::Ref<platform::GameObject> buyBtn;
  platform::Ref<platform::GameObject> playBtn;
  platform::Ref<platform::GameObject> pricePanel;

  void OnEnable() override;

  // Shows the buttons that fit the gun's ownership.
  void updateGunStatus(int gunID);
};

}  // namespace game
