#pragma once
// Moves the gun model in the player's hands with what its WeaponRack (on a
// parent) does: each shot kicks it back and up, settling again within a
// fraction of a second, and a reload dips and tilts it for the reload's time.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

class WeaponRack;

class GunMotion : public Behaviour {
 public:
  float kickBack = 0.07F;    // metres toward the eye
  float kickPitch = 9.0F;    // degrees the muzzle rises
  float settleRate = 14.0F;  // how fast the kick fades (per second)
  float reloadDrop = 0.2F;   // metres it sinks while reloading
  float reloadTilt = 40.0F;  // degrees it rolls while reloading

  // 1 at a shot, fading to 0.
  float recoil() const { return recoil_; }
  // How far through a reload it is, 0 to 1; 0 when not reloading.
  float reloadProgress() const;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  WeaponRack* rack_ = nullptr;
  glm::vec3 restPosition_{0.0F};
  glm::quat restRotation_{1.0F, 0.0F, 0.0F, 0.0F};
  int shotsSeen_ = 0;
  float recoil_ = 0.0F;
  float reloading_ = 0.0F;
};

}  // namespace platform
