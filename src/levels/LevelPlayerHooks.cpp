/*
 * Turns player events into reactions elsewhere in the level, reached through static pointers to
 * the HUD, the wave controller and the level manager. The HUD and manager pointers are tested at
 * each use, so a scene without them skips the reaction.
 */
#include "levels/LevelPlayerHooks.h"

#include "levels/GamePenals_controler.h"
#include "levels/Level_managerss.h"
#include "levels/WaveController.h"
#include "platform/core/GameObject.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/ui/Sprite.h"

namespace game {
namespace {

platform::GameObject* PickupButton() {
  GamePenals_controler* hud = GamePenals_controler::Instence();
  return hud == nullptr ? nullptr : hud->pickupButton.get();
}

}  // namespace

void LevelPlayerHooks::OnStarted(platform::PlayerController& /*player*/) {
  if (platform::GameObject* button = PickupButton()) button->SetActive(false);
}

void LevelPlayerHooks::OnCrosshairChanged(platform::PlayerController& player) {
  platform::GameObject* button = PickupButton();
  if (button == nullptr) return;
  // The reticle is tested before its name is read, so a shown crosshair without a reticle turns
  // the button off.
  const bool onPickup = player.crosshairShown() && player.reticle() &&
                        player.reticle()->name() == platform::PlayerController::kPickUpReticleName;
  button->SetActive(onPickup);
}

void LevelPlayerHooks::OnDamaged(platform::PlayerController& /*player*/, platform::NpcAgent* attacker,
                                 float hitPointsBefore) {
  // A player who had less than 1 point before the hit, say 0.5, does not make the attacker back
  // off.
  if (hitPointsBefore >= 1.0F && attacker != nullptr) WaveController::HideFromPlayer(*attacker);
}

void LevelPlayerHooks::OnDeath(platform::PlayerController& /*player*/) {
  // LevelFaild schedules a loss screen, so without this test a death after a win would bring one
  // up too.
  if (Level_managerss::isGameOver || Level_managerss::isLevelComplete) return;
  if (Level_managerss::instence != nullptr) Level_managerss::instence->LevelFaild();
}

}  // namespace game
