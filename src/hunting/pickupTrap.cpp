/*
 * Moves traps from a pick-up into the user's ToolBelt and brings the trap counter up to date, both
 * at the start and after each successful pick-up.
 */
#include "hunting/pickupTrap.h"

#include <algorithm>

#include "hunting/ToolPickup.h"
#include "platform/core/GameObject.h"
#include "hunting/ToolBelt.h"
#include "platform/kit/PlayerController.h"

namespace game {

void pickupTrap::Start() {
  myTransform = &transform();
  FPSPlayerComponent = ToolPickup::FindPlayer();
  ToolPickup::LetPlayerWalkThrough(gameObject(), FPSPlayerComponent.get());
  ToolPickup::RefreshCounter(Tool::Trap, FPSPlayerComponent.get());
}

void pickupTrap::PickUpItem(platform::GameObject& user) {
  FPSPlayerComponent = user.GetComponent<platform::PlayerController>();
  platform::PlayerController* player = FPSPlayerComponent.get();
  if (player == nullptr) return;
  ToolBelt& belt = ToolBelt::Of(*player);
  // A full belt ends here, so the pick-up stays in the world for later.
  if (belt.trapsInHand >= belt.maximumTraps) {
    ToolPickup::PlaySound(fullSound, gameObject());
    return;
  }
  // Capped at the maximum: holding 4 of 5 and adding 3 gives 5.
  belt.trapsInHand = std::min(belt.trapsInHand + TrapToAdd, belt.maximumTraps);
  ToolPickup::PlaySound(pickupSound, gameObject());
  if (removeOnUse) ToolPickup::ReleaseAndDestroy(gameObject());
  ToolPickup::RefreshCounter(Tool::Trap, player);
}

}  // namespace game
