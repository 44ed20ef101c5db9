#include "hunting/pickupTrap.h"

#include <algorithm>

#include "hunting/ToolPickup.h"
#include "platform/core/GameObject.h"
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
  if (player->trapsInHand >= player->maximumTraps) {
    ToolPickup::PlaySound(fullSound, gameObject());
    return;
  }
  player->trapsInHand = std::min(player->trapsInHand + TrapToAdd, player->maximumTraps);
  ToolPickup::PlaySound(pickupSound, gameObject());
  if (removeOnUse) ToolPickup::ReleaseAndDestroy(gameObject());
  ToolPickup::RefreshCounter(Tool::Trap, player);
}

}  // namespace game
