/*
 * Turns trigger pulls, reloads and slot changes into ammunition counts, rays and damage. Fire goes
 * ahead only when CanFire finds no cooldown, reload or switch in progress. Reloads end in a timer
 * callback and switches in a routine, each clearing its flag, while Update runs the cooldown down.
 * The shot counter and last hit stay readable afterwards, which is how the player's HUD learns of
 * hits.
 */
#include "platform/kit/WeaponRack.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/IHitReceiver.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"

namespace platform {
namespace {

// Seconds between choosing a slot and it becoming current.
constexpr float kDrawTime = 0.3F;

IHitReceiver* ReceiverOn(GameObject& object) {
  for (Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
    for (const auto& component : at->gameObject().components()) {
      if (auto* receiver = dynamic_cast<IHitReceiver*>(component.get())) return receiver;
    }
  }
  return nullptr;
}

Weapon EmptyHand() {
  Weapon hand;
  hand.name = "Hand";
  hand.isGun = false;
  return hand;
}

}  // namespace

int WeaponRack::AddWeapon(Weapon weapon) {
  // The hand goes in first, so the first gun added to an empty rack gets index 1.
  if (weapons.empty()) weapons.push_back(EmptyHand());
  weapons.push_back(std::move(weapon));
  return static_cast<int>(weapons.size()) - 1;
}

Weapon& WeaponRack::current() {
  if (weapons.empty()) weapons.push_back(EmptyHand());
  // Pulls a stray index back into range: 5 with three slots becomes 2. The returned reference
  // lasts only until the weapon list grows.
  currentWeapon = std::clamp(currentWeapon, 0, static_cast<int>(weapons.size()) - 1);
  return weapons[static_cast<std::size_t>(currentWeapon)];
}

const Weapon& WeaponRack::current() const { return const_cast<WeaponRack*>(this)->current(); }

Routine WeaponRack::SelectWeapon(int index, bool offHandThrow, bool endOffHandThrow) {
  if (index < 0 || index >= static_cast<int>(weapons.size())) {
    Debug::LogWarning("WeaponRack: there is no weapon in slot " + std::to_string(index));
    co_return;
  }
  // An off-hand throw keeps the gun hidden until the throw ends.
  switching_ = !endOffHandThrow || offHandThrow;
  co_await WaitSeconds{kDrawTime};
  // Drops the old gun's unfinished reload, leaving its rounds in reserve. The flag must be cleared
  // by hand because the cancelled callback won't do it. A reload that ends during the draw time
  // still counts.
  CancelInvoke("Reload");
  reloading_ = false;
  currentWeapon = index;
  switching_ = false;
}

void WeaponRack::StartSelect(int index) { StartRoutine(SelectWeapon(index)); }

void WeaponRack::SelectNextGun(int direction) {
  const int count = static_cast<int>(weapons.size());
  if (count == 0 || switching_ || !current().isGun) return;
  for (int step = 1; step < count; ++step) {
    // The second modulo handles negative steps, as % keeps the sign in C++: with 4 slots, from
    // slot 1 two steps back, -1 becomes 3. The loop stops short of a full circle, so a lone gun is
    // never reselected.
    const int slot = ((currentWeapon + direction * step) % count + count) % count;
    if (weapons[static_cast<std::size_t>(slot)].isGun) {
      StartSelect(slot);
      return;
    }
  }
}

bool WeaponRack::CanFire() const {
  if (weapons.empty() || !isActiveAndEnabled()) return false;
  const Weapon& gun = current();
  return gun.isGun && gun.ammoInMagazine > 0 && !reloading_ && !switching_ && cooldown_ <= 0.0F;
}

bool WeaponRack::Fire() {
  if (!CanFire()) {
    if (!weapons.empty() && current().isGun && current().ammoInMagazine <= 0) DryFire();
    return false;
  }
  Weapon& gun = current();
  --gun.ammoInMagazine;
  ++shotsFired_;
  // A rate of 4 gives 0.25 seconds between shots; a rate of zero falls back to one second instead
  // of dividing by zero.
  cooldown_ = gun.fireRate > 0.0F ? 1.0F / gun.fireRate : 1.0F;
  PlayHere(gun.fireSound);
  if (auto* flash = gameObject().GetComponentInChildren<ParticleSystem>()) flash->Play();
  const glm::vec3 origin = transform().position();
  const glm::vec3 direction = transform().forward();
  // The root is ignored rather than the rack, so the shot doesn't stop at the shooter's own body.
  const GameObject& shooter = transform().root().gameObject();
  lastShotHit_ = Physics::RaycastIgnoring(origin, direction, lastHit_, gun.range, shooter);
  if (lastShotHit_) {
    GameObject& struck = lastHit_.collider->gameObject();
    SpawnImpact(struck.GetComponentInParent<CharacterHealth>() != nullptr);
    // A receiver takes precedence over CharacterHealth: if it refuses the shot, no damage is dealt
    // at all.
    if (IHitReceiver* receiver = ReceiverOn(struck)) {
      if (receiver->AcceptsPlayerShot()) receiver->ApplyDamage(gun.damage, direction, origin, &transform(), true, false);
    } else if (auto* health = struck.GetComponentInParent<CharacterHealth>()) {
      NpcAgent* agent = health->agent();
      // A character whose agent is disabled takes no damage; health without an agent does.
      if (agent == nullptr || agent->enabled()) {
        health->ApplyDamage(gun.damage, direction, origin, &transform(), true, false);
      }
    }
  }
  if (gun.ammoInMagazine <= 0) Reload();
  return true;
}

// The empty click sounds once per trigger pull, not every frame the trigger is held.
void WeaponRack::DryFire() {
  const bool wasReloading = reloading_;
  // Tried first, so the click is heard only when no reload can start, for instance with an empty
  // reserve.
  Reload();
  if (wasReloading || reloading_ || cooldown_ > 0.0F) return;
  cooldown_ = kDryFireInterval;
  PlayHere(current().emptySound);
}

void WeaponRack::PlayHere(const std::shared_ptr<const AudioClip>& clip) const {
  AudioSource::PlayClipAtPoint(clip, transform().position(), 0.8F, 0.0F, 1.0F, 1.0F, 500.0F);
}

void WeaponRack::Reload() {
  if (weapons.empty() || reloading_) return;
  Weapon& gun = current();
  if (!gun.isGun || gun.reserveAmmo <= 0 || gun.ammoInMagazine >= gun.magazineSize) return;
  reloading_ = true;
  PlayHere(gun.reloadSound);
  // The slot number is captured, not the reference, because the list may grow or the gun change
  // before the timer ends.
  const int slot = currentWeapon;
  Invoke("Reload", gun.reloadTime, [this, slot] {
    reloading_ = false;
    if (slot != currentWeapon || slot >= static_cast<int>(weapons.size())) return;
    Weapon& loaded = weapons[static_cast<std::size_t>(slot)];
    // With a magazine of 30 holding 12 and 10 in reserve, min(18, 10) moves 10, leaving 22 and 0.
    const int moved = std::min(loaded.magazineSize - loaded.ammoInMagazine, loaded.reserveAmmo);
    loaded.ammoInMagazine += moved;
    loaded.reserveAmmo -= moved;
  });
}

void WeaponRack::SpawnImpact(bool onCharacter) const {
  GameObject& puff = *GameObject::Create("Impact");
  puff.transform().SetPosition(lastHit_.point);
  auto& particles = puff.AddComponent<ParticleSystem>();
  particles.startColor = onCharacter ? bodyImpactColor : impactColor;
  particles.duration = impactSeconds;
  particles.Play();
  // The puff belongs to no pool and removes itself once its particles' duration is over.
  Object::Destroy(&puff, impactSeconds);
}

PlayerController* WeaponRack::player() const { return gameObject().GetComponentInParent<PlayerController>(); }

void WeaponRack::Update() {
  // Game time, so bullet time slows the rate of fire as well.
  if (cooldown_ > 0.0F) cooldown_ -= Time::deltaTime();
}

}  // namespace platform
