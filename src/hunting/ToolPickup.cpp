/*
 * Stateless helpers that the tools and their pick-ups call. Counts live on the player's belt and a
 * counter is rewritten from there in full, so callers change the belt first and refresh
 * afterwards. Two recursive searches, one for solid colliders and one for pooled objects, gather
 * their finds in a list before anything is done to them.
 */
#include "hunting/ToolPickup.h"

#include "hunting/CameraPickup.h"
#include "hunting/PickupMeat.h"
#include "hunting/pickupTrap.h"

#include <vector>

#include "levels/GamePenals_controler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/kit/ObjectPool.h"
#include "hunting/ToolBelt.h"
#include "platform/kit/PlayerController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// A null result means the HUD has no text set for this tool, and RefreshCounter then writes
// nothing.
platform::Text* CounterText(Tool tool, GamePenals_controler& hud) {
  switch (tool) {
    case Tool::Camera: return hud.cameraText.get();
    case Tool::Meat: return hud.meatText.get();
    case Tool::Trap: return hud.trapText.get();
  }
  return nullptr;
}

// Only the solid parts: a trap's trigger must still catch the player walking into it.
void CollectSolidColliders(platform::GameObject& object, std::vector<platform::Collider*>& out) {
  for (const auto& component : object.components()) {
    auto* collider = dynamic_cast<platform::Collider*>(component.get());
    if (collider != nullptr && !collider->isTrigger) out.push_back(collider);
  }
  // Solid parts may sit at any depth below the pick-up, so the search goes through all its
  // children.
  for (platform::Transform* child : object.transform().children()) CollectSolidColliders(child->gameObject(), out);
}

// Gathers descendants by name; the starting object itself is not tested.
void CollectPooled(platform::GameObject& object, const std::string& pooledName,
                   std::vector<platform::GameObject*>& out) {
  for (platform::Transform* child : object.transform().children()) {
    platform::GameObject& below = child->gameObject();
    if (below.name() == pooledName) {
      out.push_back(&below);
      // A match ends its branch, so nothing beneath a pooled object is listed separately.
      continue;
    }
    CollectPooled(below, pooledName, out);
  }
}

}  // namespace

platform::PlayerController* ToolPickup::FindPlayer() {
  // The camera route picks the player who owns the current view. The scene search steps in when
  // there is no main camera or no player is found from it upwards.
  if (platform::Camera* view = platform::Camera::main()) {
    if (auto* player = view->gameObject().GetComponentInParent<platform::PlayerController>()) return player;
  }
  return platform::Object::FindObjectOfType<platform::PlayerController>();
}

void ToolPickup::RefreshCounter(Tool tool, const platform::PlayerController* player) {
  GamePenals_controler* hud = GamePenals_controler::Instence();
  if (hud == nullptr || player == nullptr) return;
  // A player without a belt gets one here, so with the default maximum the counter shows none of 3
  // in hand.
  const ToolBelt& belt = ToolBelt::Of(*player);
  platform::Text* text = CounterText(tool, *hud);
  if (text == nullptr) return;
  switch (tool) {
    case Tool::Camera: text->text = GamePenals_controler::ToolCounterText(belt.cameraInHand, belt.maximumCameras); break;
    case Tool::Meat: text->text = GamePenals_controler::ToolCounterText(belt.meatInHand, belt.maximumMeat); break;
    case Tool::Trap: text->text = GamePenals_controler::ToolCounterText(belt.trapsInHand, belt.maximumTraps); break;
  }
}

void ToolPickup::PlaySound(const std::shared_ptr<const platform::AudioClip>& clip, const platform::GameObject& object) {
  if (!clip) return;
  platform::AudioSource::PlayClipAtPoint(clip, object.transform().position(), 0.75F, 1.0F, 1.0F, 1.0F, 500.0F);
}

// Needs a collider on the player's own object; without one the pick-up stays as solid as it was.
void ToolPickup::LetPlayerWalkThrough(platform::GameObject& pickup, platform::PlayerController* player) {
  if (player == nullptr) return;
  auto* capsule = player->GetComponent<platform::Collider>();
  if (capsule == nullptr) return;
  std::vector<platform::Collider*> colliders;
  CollectSolidColliders(pickup, colliders);
  for (platform::Collider* collider : colliders) platform::Physics::IgnoreCollision(*collider, *capsule);
}

std::shared_ptr<const platform::Sprite> ToolPickup::ReticleFor(const platform::GameObject& usable) {
  if (const auto* camera = usable.GetComponent<CameraPickup>()) return camera->camraPickupReticle;
  if (const auto* meat = usable.GetComponent<PickupMeat>()) return meat->meatPickupReticle;
  if (const auto* trap = usable.GetComponent<pickupTrap>()) return trap->trapPickupReticle;
  return nullptr;
}

void ToolPickup::ReleaseAndDestroy(platform::GameObject& pickup) {
  // Without a pool or a prefab name there is nothing to match, and the pick-up is simply
  // destroyed.
  if (platform::ObjectPool* pool = platform::ObjectPool::instance(); pool != nullptr && !pool->prefab.empty()) {
    std::vector<platform::GameObject*> pooled;
    CollectPooled(pickup, pool->prefab, pooled);
    // Releasing waits until the walk is over, because a release that moved a decal to another
    // parent would change the child lists being looped over.
    for (platform::GameObject* decal : pooled) pool->Release(*decal);
  }
  // Destruction comes last, so that the decals are handed back before the object they hang on
  // goes.
  platform::Object::Destroy(&pickup);
}

}  // namespace game
