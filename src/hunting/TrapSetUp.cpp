/*
 * Only logs what enters the volume: one message for the Player tag, another for the NPC tag,
 * otherwise nothing.
 */
#include "hunting/TrapSetUp.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void TrapSetUp::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().CompareTag("Player")) platform::Debug::Log("Player Detected");
  if (other.gameObject().CompareTag("NPC")) platform::Debug::Log("Vorlak Detected");
}

}  // namespace game
