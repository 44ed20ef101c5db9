#pragma once
// Extension point of the player: the game installs hooks on the
// PlayerController to react to its moments; several may be installed, each
// told in the order added. The controller owns them.

#include <memory>

namespace platform {

class Collider;
class GameObject;
class NpcAgent;
class PlayerController;
class Sprite;
struct Collision;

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
  // The player's body entered a trigger, or touched a solid collider.
  virtual void OnTriggerEnter(PlayerController& /*player*/, Collider& /*other*/) {}
  virtual void OnCollisionEnter(PlayerController& /*player*/, const Collision& /*collision*/) {}
  // The reticle to show over a "Usable" object; nullptr for the next hooks' choice (the kit's default last).
  virtual std::shared_ptr<const Sprite> PickupReticleFor(GameObject& /*usable*/) { return nullptr; }
};

}  // namespace platform
