/*
 * Turns one piece of meat from the ToolBelt into an object in the world. The stock and its counter
 * change last, after the copy exists.
 */
#include "hunting/DropMeat.h"

#include "hunting/ToolPickup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "hunting/ToolBelt.h"
#include "platform/kit/PlayerController.h"

namespace game {

void DropMeat::Start() { playerComponent = ToolPickup::FindPlayer(); }

void DropMeat::PlaceMeat() {
  // Looks again when the player was not found in Start or his reference has since become empty.
  if (!playerComponent) playerComponent = ToolPickup::FindPlayer();
  if (!playerComponent || ToolBelt::Of(*playerComponent).meatInHand < 1) return;
  // Without a spawn point the meat appears at this object's own position and rotation.
  const platform::Transform& at = spawnPosition ? spawnPosition->transform() : transform();
  platform::GameObject* meat = platform::Object::Instantiate(meatToSpawn, at.position(), at.rotation());
  // A template that cannot be built costs nothing from the stock.
  if (meat == nullptr) return;
  // Destruction is scheduled at once, so each piece runs its own ten seconds.
  platform::Object::Destroy(meat, kMeatLifetime);
  platform::AudioSource::PlayClipAtPoint(dropSound, at.position(), 0.8F, 0.0F, 1.0F, 1.0F, 500.0F);
  ToolBelt::Of(*playerComponent).meatInHand -= 1;
  ToolPickup::RefreshCounter(Tool::Meat, playerComponent.get());
}

}  // namespace game
