#pragma once
// A hit box on one body part of a character. Player damage is scaled by the
// part's multiplier; a close lethal player hit plays the head-shot sound and
// may start bullet time; every player hit on a head counts as a headshot. The
// part shows its character on the minimap inside a "Radar" volume, and stops
// colliding with dead characters' parts.

#include <memory>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kit/IHitReceiver.h"

namespace platform {
class Collider;
class NpcAgent;
class Rigidbody;
class Transform;
struct AudioClip;
struct Collision;
}  // namespace platform

namespace game {

class LocationDamage : public platform::Behaviour, public platform::IHitReceiver {
 public:
  static constexpr float kHeadShotReach = 15.0F;

  platform::Ref<platform::NpcAgent> AIComponent;
  float damageMultiplier = 1.0F;
  float damageForce = 2.75F;
  std::shared_ptr<const platform::AudioClip> headShot;
  float sloMoKillChance = 0.0F;
  float sloMoTime = 0.9F;
  bool isHead = false;

  // Every damage source calls this.
  void ApplyDamage(float damage, const glm::vec3& attackDir, const glm::vec3& attackerPos,
                   platform::Transform* attacker, bool isPlayer, bool isExplosion) override;
  // The player's gun hits only living characters.
  bool AcceptsPlayerShot() const override;
  bool IsHead() const override { return isHead; }

  bool headShotFired() const { return headShotState; }

  // Lifecycle and physics.
  void OnEnable() override;
  void OnCollisionEnter(const platform::Collision& hit) override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  void SetMarker(bool shown) const;

  bool headShotState = false;
  platform::Transform* myTransform = nullptr;
  platform::Ref<platform::Rigidbody> thisRigidBody;
};

}  // namespace game
