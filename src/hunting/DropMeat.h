#pragma once
// The HUD's meat button: places one piece of meat from the player's stock at
// the spawn point and removes it 10 seconds later, with a thud (dropSound, may be empty).

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
struct AudioClip;
class GameObject;
class PlayerController;
class Transform;
}  // namespace platform

namespace game {

class DropMeat : public platform::Behaviour {
 public:
  static constexpr float kMeatLifetime = 10.0F;

  std::string meatToSpawn;
  platform::Ref<platform::GameObject> spawnPosition;  // where the copy is made (its transform)
  std::shared_ptr<const platform::AudioClip> dropSound;

  // Bound to the meat button.
  void PlaceMeat();

  void Start() override;

 private:
  platform::Ref<platform::PlayerController> playerComponent;
};

}  // namespace game
