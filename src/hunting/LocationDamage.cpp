/*
 * Passes hits on one body part to the character's shared health and adds the effects of player
 * hits. ApplyDamage lets the health object take the damage first, then reads the hit points left
 * to decide on the sound and bullet time. OnEnable fetches the rigidbody that goes along with each
 * hit and rearms the one-time sound. The collision and trigger callbacks work apart from this, on
 * corpses and the minimap marker.
 */
#include "hunting/LocationDamage.h"

#include <glm/geometric.hpp>

#include "levels/Level_managerss.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/MinimapMarker.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

// Prefers a player found from the attacker upwards in the hierarchy; a null attacker, or one
// without a player, leads to the scene search.
platform::PlayerController* ShooterOf(platform::Transform* attacker) {
  if (attacker != nullptr) {
    if (auto* player = attacker->gameObject().GetComponentInParent<platform::PlayerController>()) return player;
  }
  return platform::Object::FindObjectOfType<platform::PlayerController>();
}

}  // namespace

void LocationDamage::OnEnable() {
  myTransform = &transform();
  thisRigidBody = GetComponent<platform::Rigidbody>();
  headShotState = false;
}

bool LocationDamage::AcceptsPlayerShot() const { return AIComponent && AIComponent->enabled(); }

void LocationDamage::ApplyDamage(float damage, const glm::vec3& attackDir, const glm::vec3& attackerPos,
                                 platform::Transform* attacker, bool isPlayer, bool isExplosion) {
  platform::CharacterHealth* health = AIComponent ? AIComponent->health() : nullptr;
  if (health == nullptr) {
    platform::Debug::Log(
        "<color=red>LocationDamage:</color> NPC body part hit without reference to its main AI script component, "
        "please set reference in inspector.");
    return;
  }
  // Hits from others skip the multiplier: with a damageMultiplier of 3, 10 points stay 10 here but
  // become 30 when the player deals them.
  if (!isPlayer) {
    health->ApplyDamage(damage, attackDir, attackerPos, attacker, false, isExplosion, thisRigidBody.get(), damageForce);
    return;
  }
  health->ApplyDamage(damageMultiplier * damage, attackDir, attackerPos, attacker, true, isExplosion,
                      thisRigidBody.get(), damageForce);
  const glm::vec3 here = transform().position();
  // Runs at most once per enabling, because headShotState stays set until OnEnable. Hit points
  // have to be read after the damage above, or the killing shot itself would not qualify.
  if (headShot && !headShotState && health->hitPoints <= 0.0F &&
      glm::distance(here, attackerPos) < kHeadShotReach && !isExplosion) {
    platform::AudioSource::PlayClipAtPoint(headShot, here, 0.6F, 0.0F, 1.0F, 1.0F, 500.0F);
    const float roll = platform::Random::value();
    // With a chance of 0.25, a roll of 0.2 starts bullet time and a roll of 0.3 does not.
    if (sloMoKillChance >= roll) {
      if (platform::PlayerController* player = ShooterOf(attacker)) player->StartBulletTime(sloMoTime);
    }
    headShotState = true;
  }
  // Sits outside the kill test, so head hits that do not kill, or that come from afar, count as
  // well.
  if (isHead && Level_managerss::instence != nullptr) ++Level_managerss::instence->levelsHeadshot;
}

void LocationDamage::OnCollisionEnter(const platform::Collision& hit) {
  // A placed surveillance camera carries no hit box, so it passes the test below untouched.
  if (!AIComponent || !AIComponent->enabled()) return;
  if (hit.gameObject == nullptr || hit.collider == nullptr) return;
  auto* other = hit.gameObject->GetComponent<LocationDamage>();
  // Goes on only when the other part's character has its AI switched off, so two active characters
  // keep colliding.
  if (other == nullptr || !other->AIComponent || other->AIComponent->enabled()) return;
  auto* mine = GetComponent<platform::Collider>();
  if (mine != nullptr) platform::Physics::IgnoreCollision(*hit.collider, *mine);
}

void LocationDamage::OnTriggerEnter(platform::Collider& other) {
  if (other.gameObject().CompareTag("Radar")) SetMarker(true);
}

void LocationDamage::OnTriggerExit(platform::Collider& other) {
  if (other.gameObject().CompareTag("Radar")) SetMarker(false);
}

// The marker belongs to the whole character, so its parts all switch the same one and the latest
// enter or exit decides.
void LocationDamage::SetMarker(bool shown) const {
  if (!AIComponent) return;
  if (auto* marker = AIComponent->gameObject().GetComponent<platform::MinimapMarker>()) marker->SetEnabled(shown);
}

}  // namespace game
