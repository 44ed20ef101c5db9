/*
 * Ties a character's health to the level. Activation claims a HUD bar and records the full health,
 * and damage or a new frame redraws the bar against that record. A death is passed on to the level
 * manager, where a friendly costs a star and a monster lowers the enemies left and may complete
 * the level.
 */
#include "levels/LevelCharacter.h"

#include <string>

#include "levels/GamePenals_controler.h"
#include "levels/Level_managerss.h"
#include "levels/WaveController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/NpcAgent.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

// Finds the image that shows the health level, which must be the bar's second child. Yields null
// when the HUD, bar, child or image is absent.
platform::Image* BarFill(int characterNumber) {
  GamePenals_controler* hud = GamePenals_controler::Instence();
  if (hud == nullptr || characterNumber < 0 || characterNumber >= static_cast<int>(hud->EnemyHeathBar.size())) {
    return nullptr;
  }
  platform::GameObject* bar = hud->EnemyHeathBar[static_cast<std::size_t>(characterNumber)].get();
  if (bar == nullptr) return nullptr;
  platform::Transform* fill = bar->transform().GetChild(1);
  return fill == nullptr ? nullptr : fill->gameObject().GetComponent<platform::Image>();
}

}  // namespace

void LevelCharacter::OnBecameActive(platform::CharacterHealth& health) {
  // Whatever health the character has on activation counts as a full bar.
  startingHitPoints_ = health.hitPoints;
  GamePenals_controler* hud = GamePenals_controler::Instence();
  if (hud == nullptr) return;
  if (characterNumber < 0 || characterNumber >= static_cast<int>(hud->EnemyHeathBar.size())) {
    platform::Debug::LogWarning("LevelCharacter: " + health.gameObject().name() + " has health bar " +
                                std::to_string(characterNumber) + ", which the HUD does not have");
    return;
  }
  if (auto& bar = hud->EnemyHeathBar[static_cast<std::size_t>(characterNumber)]) bar->SetActive(true);
  barFill_ = BarFill(characterNumber);
  if (barFill_) barFill_->SetFillAmount(1.0F);
}

void LevelCharacter::AfterDamage(platform::CharacterHealth& health) {
  if (platform::NpcAgent* agent = health.agent()) WaveController::HideFromPlayer(*agent);
  if (health.dead()) CountDeath(health);
  UpdateBar(health);
}

void LevelCharacter::EveryFrame(platform::CharacterHealth& health) { UpdateBar(health); }

void LevelCharacter::CountDeath(platform::CharacterHealth& health) {
  Level_managerss* manager = Level_managerss::instence;
  if (manager == nullptr) return;
  if (isFriendly) {
    // The star goes only along with a counted friendly, so once the counter is at 0 further
    // friendly deaths cost nothing.
    if (manager->levelsFriendly >= 1) {
      --manager->levelsFriendly;
      --manager->levelsStar;
    }
    return;
  }
  platform::Transform* parent = health.transform().parent();
  if (parent != nullptr && health.agent() != nullptr) {
    // The wave controller sits on the character's parent. The dead agent leaves it before the
    // completion check below.
    if (auto* wave = parent->gameObject().GetComponent<WaveController>()) wave->Remove(*health.agent());
  }
  // Lowered before the check, so that the check sees this death included.
  --manager->wavesEnemy;
  manager->checkIsLevelComplete();
}

void LevelCharacter::UpdateBar(const platform::CharacterHealth& health) const {
  // Guards the division for a character not yet activated or one that started without health.
  // Otherwise 30 points left of 120 fill a quarter of the bar.
  if (startingHitPoints_ <= 0.0F) return;
  if (barFill_) barFill_->SetFillAmount(health.hitPoints / startingHitPoints_);
}

}  // namespace game
