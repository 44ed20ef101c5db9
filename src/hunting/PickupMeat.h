#pragma once
// A piece of meat lying in the level (tagged "Usable"): using it adds one to
// the player's meat stock unless the stock is full, then it is removed.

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

class PickupMeat : public platform::Behaviour, public platform::IPickup {
 public:
  bool removeOnUse = true;
  std::shared_ptr<const platform::AudioClip> pickupSound;
  std::shared_ptr<const platform::AudioClip> fullSound;
  std::shared_ptr<const platform::Sprite> meatPickupReticle;

  void PickUpItem(platform::GameObject& user) override;

  void Start() override;

 private:
  platform::Transform* myTransform = nullptr;
  platform::Ref<platform::PlayerController> FPSPlayerComponent;
};

}  // namespace game
