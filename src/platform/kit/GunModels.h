#pragma once
// Shows the model of the gun in hand: of its object's children, the one for
// the WeaponRack's (on a parent) current slot, child n for slot n + 1 (slot 0
// is the empty hand, which shows none). Switching guns swaps the model.

#include "platform/core/Behaviour.h"

namespace platform {

class WeaponRack;

class GunModels : public Behaviour {
 public:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Show(int slot);

  WeaponRack* rack_ = nullptr;
  int shown_ = -1;
};

}  // namespace platform
