/*
 * Adds the piece to the belt of whoever uses it, or plays the full sound and leaves belt and piece
 * unchanged. Start lets the player walk through the piece and brings the HUD count up to date.
 */
#include "hunting/PickupMeat.h"

#include "hunting/ToolPickup.h"
#include "platform/core/GameObject.h"
#include "hunting/ToolBelt.h"
#include "platform/kit/PlayerController.h"

namespace game {

void PickupMeat::Start() {
  myTransform = &transform();
  FPSPlayerComponent = ToolPickup::FindPlayer();
  ToolPickup::LetPlayerWalkThrough(gameObject(), FPSPlayerComponent.get());
  ToolPickup::RefreshCounter(Tool::Meat, FPSPlayerComponent.get());
}

void PickupMeat::PickUpItem(platform::GameObject& user) {
  FPSPlayerComponent = user.GetComponent<platform::PlayerController>();
  platform::PlayerController* player = FPSPlayerComponent.get();
  if (player == nullptr) return;
  ToolBelt& belt = ToolBelt::Of(*player);
  // With a maximum of 3, a piece is taken at 2 in hand and refused at 3.
  if (belt.meatInHand >= belt.maximumMeat) {
    ToolPickup::PlaySound(fullSound, gameObject());
    return;
  }
  belt.meatInHand += 1;
  ToolPickup::PlaySound(pickupSound, gameObject());
  if (removeOnUse) ToolPickup::ReleaseAndDestroy(gameObject());
  ToolPickup::RefreshCounter(Tool::Meat, player);
}

}  // namespace game
