/*
 * Enables the referenced collider on any trigger entry; without a reference nothing happens.
 */
#include "hunting/EdgeClimbTriggerActivate.h"

#include "platform/physics/BoxCollider.h"

namespace game {

void EdgeClimbTriggerActivate::OnTriggerEnter(platform::Collider& /*other*/) {
  if (triggerToActivate) triggerToActivate->SetEnabled(true);
}

}  // namespace game
