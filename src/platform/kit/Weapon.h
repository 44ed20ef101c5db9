#pragma once
// One gun of the rack: its stats and its rounds. Slot 0 of a rack is the empty
// hand (no gun, never fires).

#include <string>

namespace platform {

struct Weapon {
  std::string name;
  float damage = 0.0F;
  float range = 0.0F;
  float fireRate = 1.0F;    // shots per second
  int magazineSize = 0;
  int reserveMax = 0;
  float reloadTime = 1.0F;  // seconds
  bool isGun = true;

  // Rounds now.
  int ammoInMagazine = 0;
  int reserveAmmo = 0;
};

}  // namespace platform
