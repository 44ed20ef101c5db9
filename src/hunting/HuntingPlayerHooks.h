#pragma once
// What the hunting tools add to the player: the tool pick-ups show their own
// reticles, and a trap ("trap"-tagged trigger) hurts the player on every
// entry ("SelfTrapped") and stays.

#include "platform/kit/PlayerControllerHooks.h"

namespace game {

class HuntingPlayerHooks : public platform::PlayerControllerHooks {
 public:
  void OnTriggerEnter(platform::PlayerController& player, platform::Collider& other) override;
  std::shared_ptr<const platform::Sprite> PickupReticleFor(platform::GameObject& usable) override;
};

}  // namespace game
