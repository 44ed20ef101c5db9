/*
 * Builds a player body and a child eye object 1.6 units above it that carries both camera and
 * weapon rack, so the gun turns with the view.
 */
#include "support/ArmedPlayer.h"

#include "platform/core/GameObject.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/render/Camera.h"

namespace testsupport {

ArmedPlayer MakeArmedPlayer(const platform::Weapon& gun) {
  ArmedPlayer armed;
  platform::GameObject& body = *platform::GameObject::Create("Player");
  armed.player = &body.AddComponent<platform::PlayerController>();
  platform::GameObject& eye = *platform::GameObject::Create("MainCamera", &body);
  eye.transform().SetLocalPosition({0.0F, 1.6F, 0.0F});
  armed.view = &eye.AddComponent<platform::Camera>();
  armed.rack = &eye.AddComponent<platform::WeaponRack>();
  // Made current right away, so a test can shoot without switching weapons first.
  armed.rack->currentWeapon = armed.rack->AddWeapon(gun);
  return armed;
}

}  // namespace testsupport
