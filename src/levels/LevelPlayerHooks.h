#pragma once
// What the game adds to the player: the pick-up button follows the crosshair,
// a monster that hurts the player backs off, and the player's death ends the
// level unless it is already decided.

#include "platform/kit/PlayerControllerHooks.h"

namespace game {

class LevelPlayerHooks : public platform::PlayerControllerHooks {
 public:
  void OnStarted(platform::PlayerController& player) override;
  void OnCrosshairChanged(platform::PlayerController& player) override;
  void OnDamaged(platform::PlayerController& player, platform::NpcAgent* attacker, float hitPointsBefore) override;
  void OnDeath(platform::PlayerController& player) override;
};

}  // namespace game
