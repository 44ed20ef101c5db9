/*
 * Drives the player's invisible flag from the trigger callbacks of one volume. Enter and stay set
 * it, exit clears it, and entry alone also calls the wave controller.
 */
#include "hunting/InvisiblePlayer.h"

#include "levels/WaveController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/kit/PlayerController.h"
#include "platform/physics/Collider.h"

namespace game {

void InvisiblePlayer::Start() { player = platform::Object::FindObjectOfType<platform::PlayerController>(); }

// Looks at the root's tag, so a collider on a child object of the player counts too.
bool InvisiblePlayer::IsPlayer(platform::Collider& other) {
  return other.transform().root().gameObject().CompareTag("Player");
}

platform::PlayerController* InvisiblePlayer::Player() {
  if (!player) player = platform::Object::FindObjectOfType<platform::PlayerController>();
  return player.get();
}

void InvisiblePlayer::OnTriggerEnter(platform::Collider& other) {
  if (!IsPlayer(other)) return;
  if (platform::PlayerController* found = Player()) found->invisible = true;
  WaveController::HideFromPlayer();
}

// Setting the flag on every stay call restores it after an exit by another of the player's
// colliders, or from an overlapping zone, has cleared it.
void InvisiblePlayer::OnTriggerStay(platform::Collider& other) {
  if (!IsPlayer(other)) return;
  if (platform::PlayerController* found = Player()) found->invisible = true;
}

void InvisiblePlayer::OnTriggerExit(platform::Collider& other) {
  if (!IsPlayer(other)) return;
  if (platform::PlayerController* found = Player()) found->invisible = false;
}

}  // namespace game
