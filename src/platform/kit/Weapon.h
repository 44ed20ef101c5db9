#pragma once
// One gun of the rack: its stats and its rounds. Slot 0 of a rack is the empty
// hand (no gun, never fires). Its sounds are the game's; any may be empty.

#include <memory>
#include <string>

namespace platform {

struct AudioClip;

struct Weapon {
  std::string name;
  float damage = 0.0F;
  float range = 0.0F;
  float fireRate = 1.0F;    // shots per second
  int magazineSize = 0;
  int reserveMax = 0;
  float reloadTime = 1.0F;  // seconds
  bool isGun = true;
  std::shared_ptr<const AudioClip> fireSound;
  std::shared_ptr<const AudioClip> emptySound;  // the trigger pulled on an empty magazine
  std::shared_ptr<const AudioClip> reloadSound;

  // Rounds now.
  int ammoInMagazine = 0;
  int reserveAmmo = 0;
};

}  // namespace platform
