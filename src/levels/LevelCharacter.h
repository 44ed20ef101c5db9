#pragma once
// What the game adds to every character's damage receiver: whether it is a
// friendly, which HUD health bar is its own, the kill hook (hide after every
// damage; at death, friendly or monster accounting in the level manager) and
// the health-bar hook.

#include "platform/core/Ref.h"
#include "platform/kit/CharacterHealthHooks.h"

namespace platform {
class Image;
}  // namespace platform

namespace game {

class LevelCharacter : public platform::CharacterHealthHooks {
 public:
  bool isFriendly = false;
  int characterNumber = 0;

  // Hit points when the receiver last became active; the bar's full mark.
  float startingHitPoints() const { return startingHitPoints_; }

  void OnBecameActive(platform::CharacterHealth& health) override;
  void AfterDamage(platform::CharacterHealth& health) override;
  void EveryFrame(platform::CharacterHealth& health) override;

 private:
  void CountDeath(platform::CharacterHealth& health);
  void UpdateBar(const platform::CharacterHealth& health) const;

  float startingHitPoints_ = 0.0F;
  platform::Ref<platform::Image> barFill_;  // found when the character becomes active
};

}  // namespace game
