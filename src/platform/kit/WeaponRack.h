#pragma once
// The player's weapons: slot 0 is the empty hand, the others are hitscan guns.
// Fire shoots a ray from the camera along its forward up to the gun's range;
// a body part with a hit receiver (IHitReceiver on it or its parents) gets the
// damage, anything else just stops the shot. Reload refills the magazine from
// the reserve after the gun's reload time. Selecting a weapon runs as a routine.
// A particle system under the rack (the muzzle flash) plays with each shot,
// and a shot that strikes something leaves a short puff ("Impact") where the
// ray hit: blood on a character, dust on anything else.
// The PlayerController reads the keys that fire, reload and switch guns.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"
#include "platform/kit/Weapon.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class PlayerController;
struct AudioClip;

class WeaponRack : public Behaviour {
 public:
  std::vector<Weapon> weapons;  // weapons[0] is the empty hand
  int currentWeapon = 0;
  glm::vec4 impactColor{0.62F, 0.56F, 0.45F, 1.0F};
  glm::vec4 bodyImpactColor{0.65F, 0.05F, 0.04F, 1.0F};
  float impactSeconds = 0.3F;

  // Adds the empty hand when the rack is empty, then the gun; returns its slot.
  int AddWeapon(Weapon weapon);
  Weapon& current();
  const Weapon& current() const;

  // Selecting: switches after a short draw time (a routine started on `owner`,
  // or on the rack when owner is null); the off-hand flags let a thrown tool
  // hide the gun meanwhile.
  Routine SelectWeapon(int index, bool offHandThrow = false, bool endOffHandThrow = false);
  void StartSelect(int index);
  // The next (direction 1) or previous (-1) gun carried, never the empty hand;
  // nothing while the hand is out (the camera tool put the gun away).
  void SelectNextGun(int direction);
  bool switching() const { return switching_; }

  // Shooting; true when a round left the gun.
  bool Fire();
  bool CanFire() const;
  void Reload();
  bool reloading() const { return reloading_; }
  // The last shot's hit, if it struck anything.
  bool lastShotHit() const { return lastShotHit_; }
  const RaycastHit& lastHit() const { return lastHit_; }
  int shotsFired() const { return shotsFired_; }

  PlayerController* player() const;
  void SpawnImpact(bool onCharacter) const;

  void Update() override;

 private:
  static constexpr float kDryFireInterval = 0.35F;
  void DryFire();
  void PlayHere(const std::shared_ptr<const AudioClip>& clip) const;

  float cooldown_ = 0.0F;
  bool reloading_ = false;
  bool switching_ = false;
  bool lastShotHit_ = false;
  RaycastHit lastHit_;
  int shotsFired_ = 0;
};

}  // namespace platform
