#pragma once
// A character's damage receiver: hit points, apply-damage and death. A damage
// to a receiver at 0 hit points or below is ignored, so death happens once per
// life. At death the character's agent is disabled and the body falls over
// and stays. The game adds its fields and hooks through CharacterHealthHooks,
// and gives the sounds of a wound and of the death (either may be empty).

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/kit/CharacterHealthHooks.h"

namespace platform {

struct AudioClip;
class NpcAgent;
class Rigidbody;
class Transform;

class CharacterHealth : public Behaviour {
 public:
  float hitPoints = 100.0F;
  float maximumHitPoints = 100.0F;
  std::shared_ptr<const AudioClip> hurtSound;
  std::shared_ptr<const AudioClip> deathSound;

  // Damage from any source; see the hit boxes for what each source passes.
  void ApplyDamage(float damage, const glm::vec3& attackDir, const glm::vec3& attackerPos, Transform* attacker,
                   bool isPlayer, bool isExplosion, Rigidbody* hitBody = nullptr, float bodyForce = 0.0F);
  bool dead() const { return hitPoints <= 0.0F; }
  // How many times this receiver died (a pooled character can live again).
  int deathCount() const { return deathCount_; }
  // Brings a dead character back with full hit points (for reuse).
  void Revive();

  // The agent on the same object.
  NpcAgent* agent() const;

  // The game's extensions, owned here: SetHooks replaces all installed ones,
  // AddHooks adds one after them; each is told in the order added.
  void SetHooks(std::unique_ptr<CharacterHealthHooks> hooks);
  void AddHooks(std::unique_ptr<CharacterHealthHooks> hooks);
  // The first installed hooks of type T, or nullptr.
  template <typename T>
  T* hooksAs() const {
    for (const auto& hooks : hooks_) {
      if (auto* found = dynamic_cast<T*>(hooks.get())) return found;
    }
    return nullptr;
  }

  // Lifecycle.
  void OnEnable() override;
  void Update() override;

 private:
  void Die(const glm::vec3& attackDir, Rigidbody* hitBody, float bodyForce);
  template <typename Call>
  void Tell(Call call);
  void Play(const std::shared_ptr<const AudioClip>& clip) const;

  std::vector<std::unique_ptr<CharacterHealthHooks>> hooks_;
  int deathCount_ = 0;
};

}  // namespace platform
