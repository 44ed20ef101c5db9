#pragma once
// A player looking down +z with one gun in hand, its camera at eye height:
// the smallest rig for tests of shooting, the reticle and the HUD overlay.
// The engine owns the objects; the pointers stay valid for the scene.

#include "platform/kit/Weapon.h"

namespace platform {
class Camera;
class PlayerController;
class WeaponRack;
}  // namespace platform

namespace testsupport {

struct ArmedPlayer {
  platform::PlayerController* player = nullptr;
  platform::Camera* view = nullptr;
  platform::WeaponRack* rack = nullptr;
};

ArmedPlayer MakeArmedPlayer(const platform::Weapon& gun);

}  // namespace testsupport
