#pragma once
// Reports its object's collisions to the remote-values connector, which drops
// them while uploads are off.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class SheetDataConnector;

class BounceCounter : public platform::Behaviour {
 public:
  platform::Ref<SheetDataConnector> conn;
  bool trackBounces = true;

  void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace game
