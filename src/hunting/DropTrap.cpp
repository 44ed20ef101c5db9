/*
 * Builds a trap copy and only then charges it to the player's belt, redrawing the HUD counter last
 * so that it shows the new stock. A press does nothing without a player or with no trap in hand.
 */
#include "hunting/DropTrap.h"

#include "hunting/ToolBelt.h"
#include "hunting/ToolPickup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/kit/PlayerController.h"

namespace game {

void DropTrap::Start() { playerComponent = ToolPickup::FindPlayer(); }

void DropTrap::PlaceTrap() {
  if (!playerComponent) playerComponent = ToolPickup::FindPlayer();
  if (!playerComponent || ToolBelt::Of(*playerComponent).trapsInHand < 1) return;
  // Without a spawn point the trap appears at this object's own position and rotation.
  const platform::Transform& at = spawnPosition ? spawnPosition->transform() : transform();
  // A template that cannot be built costs nothing from the stock.
  if (platform::Object::Instantiate(trapToSpawn, at.position(), at.rotation()) == nullptr) return;
  ToolBelt::Of(*playerComponent).trapsInHand -= 1;
  ToolPickup::RefreshCounter(Tool::Trap, playerComponent.get());
}

}  // namespace game
