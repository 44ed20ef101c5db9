/*
 * Enabling an entry stores its gun, sets its buttons and then registers it with the shop, so
 * buying acts on the entry in view.
 */
#include "hunting/WeaponStatus.h"

#include "hunting/WeaponSelection.h"
#include "progress/PrefsManager.h"

namespace game {

void WeaponStatus::OnEnable() {
  PrefsManager::setSelectedGun(gunID);
  updateGunStatus(gunID);
  if (WeaponSelection::instance != nullptr) WeaponSelection::instance->selectedWeapon = this;
}

void WeaponStatus::updateGunStatus(int id) {
  const bool owned = PrefsManager::getGunStatus(id) == PrefsManager::unLocked;
  // Buy button and price always switch together, opposite to the play button.
  if (buyBtn) buyBtn->SetActive(!owned);
  if (pricePanel) pricePanel->SetActive(!owned);
  if (playBtn) playBtn->SetActive(owned);
}

}  // namespace game
