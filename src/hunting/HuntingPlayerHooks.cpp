/*
 * Reacts to traps the player enters and answers reticle requests through the shared pick-up code.
 * The log line and the snap sound come before the invulnerability test, so an invulnerable player
 * still sets off both and is spared only the 10 points of damage.
 */
#include "hunting/HuntingPlayerHooks.h"

#include "hunting/ToolPickup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/kit/PlayerController.h"
#include "platform/physics/Collider.h"

namespace game {

void HuntingPlayerHooks::OnTriggerEnter(platform::PlayerController& player, platform::Collider& other) {
  if (!other.gameObject().CompareTag("trap")) return;
  platform::Debug::Log("SelfTrapped");
  // The trap snaps shut with its own sound.
  if (auto* snap = other.gameObject().GetComponent<platform::AudioSource>()) snap->Play();
  if (!player.invulnerable) player.ApplyDamage(10.0F, nullptr, false);
}

std::shared_ptr<const platform::Sprite> HuntingPlayerHooks::PickupReticleFor(platform::GameObject& usable) {
  return ToolPickup::ReticleFor(usable);
}

}  // namespace game
