#pragma once
// What a hitscan shot calls on the object it strikes (or the nearest parent
// that has one): the game's hit boxes implement it.

#include <glm/vec3.hpp>

namespace platform {

class Transform;

class IHitReceiver {
 public:
  virtual ~IHitReceiver() = default;
  // Only a living character takes the player's shot.
  virtual bool AcceptsPlayerShot() const = 0;
  virtual void ApplyDamage(float damage, const glm::vec3& attackDir, const glm::vec3& attackerPos,
                           Transform* attacker, bool isPlayer, bool isExplosion) = 0;
  // A head's hit box: what the script console's `damage ... head` strikes.
  virtual bool IsHead() const { return false; }
};

}  // namespace platform
