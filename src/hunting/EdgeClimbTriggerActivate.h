#pragma once
// A one-way switch: anything entering its volume enables another box collider
// (for example a climb ledge), which then stays enabled.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class BoxCollider;
}  // namespace platform

namespace game {

class EdgeClimbTriggerActivate : public platform::Behaviour {
 public:
  platform::Ref<platform::BoxCollider> triggerToActivate;

  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
