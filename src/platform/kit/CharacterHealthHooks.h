#pragma once
// Extension point of the damage receiver: the game installs these on a
// CharacterHealth to add its own fields and react to the receiver's moments;
// several may be installed. The receiver owns them.

namespace platform {

class CharacterHealth;

class CharacterHealthHooks {
 public:
  virtual ~CharacterHealthHooks() = default;
  // The receiver became active (after it took its starting hit points).
  virtual void OnBecameActive(CharacterHealth& /*health*/) {}
  // A damage was applied (hit points already lowered), before the kit's death handling.
  virtual void AfterDamage(CharacterHealth& /*health*/) {}
  // Every frame while the receiver is active.
  virtual void EveryFrame(CharacterHealth& /*health*/) {}
};

}  // namespace platform
