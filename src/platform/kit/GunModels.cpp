/*
 * Toggles the child models to match the rack's current slot, doing work only when that slot
 * changes.
 */
#include "platform/kit/GunModels.h"

#include "platform/core/GameObject.h"
#include "platform/kit/WeaponRack.h"

namespace platform {

void GunModels::OnEnable() {
  rack_ = gameObject().GetComponentInParent<WeaponRack>();
  // Forgetting the shown slot lets LateUpdate refresh the children at once.
  shown_ = -1;
  LateUpdate();
}

void GunModels::LateUpdate() {
  if (rack_ == nullptr || rack_->currentWeapon == shown_) return;
  Show(rack_->currentWeapon);
}

void GunModels::Show(int slot) {
  shown_ = slot;
  int index = 1;
  for (Transform* child : transform().children()) child->gameObject().SetActive(index++ == slot);
}

}  // namespace platform
