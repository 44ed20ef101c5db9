#pragma once
// A trap pick-up (tagged "Usable"), also carried by a placed trap so it can be
// collected again: using it adds `TrapToAdd` traps, never past the maximum.

#include <cstdint>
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

class pickupTrap : public platform::Behaviour, public platform::IPickup {  // NOLINT(readability-identifier-naming)
 public:
  std::int32_t TrapToAdd = 1;
  bool removeOnUse = true;
  std::shared_ptr<const platform::AudioClip> pickupSound;
  std::shared_ptr<const platform::AudioClip> fullSound;
  std::shared_ptr<const platform::Sprite> trapPickupReticle;

  void PickUpItem(platform::GameObject& user) override;

  void Start() override;

 private:
  platform::Transform* myTransform = nullptr;
  platform::Ref<platform::PlayerController> FPSPlayerComponent;
};

}  // namespace game
