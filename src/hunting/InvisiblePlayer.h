#pragma once
// A hiding zone (bushes, tall grass): while the player is inside, monsters
// neither see nor hear him, and on entry the newest wave's monsters break off
// and ignore him for a while. Only objects whose root is tagged "Player" count.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class PlayerController;
}  // namespace platform

namespace game {

class InvisiblePlayer : public platform::Behaviour {
 public:
  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  static bool IsPlayer(platform::Collider& other);
  platform::PlayerController* Player();

  platform::Ref<platform::PlayerController> player;
};

}  // namespace game
