#pragma once
// The HUD's trap button: places one trap from the player's stock at the spawn
// point; a placed trap stays until a character walks into it.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class PlayerController;
class Transform;
}  // namespace platform

namespace game {

class DropTrap : public platform::Behaviour {
 public:
  std::string trapToSpawn;
  platform::Ref<platform::GameObject> spawnPosition;  // where the copy is made (its transform)

  // Bound to the trap button.
  void PlaceTrap();

  void Start() override;

 private:
  platform::Ref<platform::PlayerController> playerComponent;
};

}  // namespace game
