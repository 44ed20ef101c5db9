#pragma once
// On a camera object (placed or lying in the level, tagged "Usable"): turns to
// face the player once created, and using it returns the camera to the stock
// and takes it off the viewing list.

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kit/IPickup.h"

namespace platform {
struct AudioClip;
class PlayerController;
class Sprite;
class Transform;
}  // namespace platform

namespace game {

class CameraPickup : public platform::Behaviour, public platform::IPickup {
 public:
  bool removeOnUse = true;
  std::shared_ptr<const platform::AudioClip> pickupSound;
  std::shared_ptr<const platform::AudioClip> fullSound;
  std::shared_ptr<const platform::Sprite> camraPickupReticle;

  void PickUpItem(platform::GameObject& user) override;

  void Start() override;

 private:
  platform::Transform* myTransform = nullptr;
  platform::Ref<platform::PlayerController> FPSPlayerComponent;
};

}  // namespace game
