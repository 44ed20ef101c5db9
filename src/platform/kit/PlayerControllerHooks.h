#pragma once
// Extension point of the player: the game installs one on the PlayerController
// to react to its moments. The controller owns it.

#include <memory>

namespace platform {

class GameObject;
class NpcAgent;
class PlayerController;
class Sprite;

class PlayerControllerHooks {
 public:
  virtual ~PlayerControllerHooks() = default;
  // The controller started.
  virtual void OnStarted(PlayerController& /*player*/) {}
  // The crosshair was shown, hidden or given another picture.
  virtual void OnCrosshairChanged(PlayerController& /*player*/) {}
  // The player took damage; hitPointsBefore is the value before it.
  virtual void OnDamaged(PlayerController& /*player*/, NpcAgent* /*attacker*/, float /*hitPointsBefore*/) {}
  // After the kit's own death effects.
  virtual void OnDeath(PlayerController& /*player*/) {}
  // The reticle to show over a "Usable" object; nullptr for the kit's default.
  virtual std::shared_ptr<const Sprite> PickupReticleFor(GameObject& /*usable*/) { return nullptr; }
};

}  // namespace platform
