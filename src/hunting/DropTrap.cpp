#include "hunting/DropTrap.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "hunting/ToolPickup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "hunting/ToolBelt.h"
#include "platform/kit/PlayerController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"

namespace game {
namespace {

// Triggers overlap by their axis-aligned bounds, so a trap turned to a
// diagonal heading reaches further than it looks. These keep a trap's bounds
// clear of the player who places it.
constexpr float kClearance = 0.1F;
constexpr float kPushStep = 0.05F;
constexpr int kMostPushes = 60;

struct FlatBounds {
  glm::vec2 centre;
  glm::vec2 half;
};

// A collider's bounds seen from above: its local box turned into the world.
FlatBounds BoundsOf(const platform::Collider& collider, const glm::vec3& half) {
  const glm::mat4 world = collider.transform().localToWorldMatrix();
  const glm::vec3 centre = glm::vec3(world * glm::vec4(collider.center, 1.0F));
  const glm::mat3 axes(world);
  glm::vec2 extent(0.0F);
  for (int j = 0; j < 3; ++j) {
    extent.x += std::abs(axes[j].x) * half[j];
    extent.y += std::abs(axes[j].z) * half[j];
  }
  return {{centre.x, centre.z}, extent};
}

void CollectTriggers(platform::GameObject& object, std::vector<const platform::BoxCollider*>& out) {
  for (const auto& component : object.components()) {
    if (const auto* box = dynamic_cast<const platform::BoxCollider*>(component.get()); box != nullptr && box->isTrigger) {
      out.push_back(box);
    }
  }
  for (platform::Transform* child : object.transform().children()) CollectTriggers(child->gameObject(), out);
}

bool Overlaps(const std::vector<const platform::BoxCollider*>& triggers, const FlatBounds& player) {
  for (const platform::BoxCollider* trigger : triggers) {
    const FlatBounds trap = BoundsOf(*trigger, trigger->size * 0.5F);
    const glm::vec2 gap = glm::abs(trap.centre - player.centre) - trap.half - player.half - glm::vec2(kClearance);
    if (gap.x < 0.0F && gap.y < 0.0F) return true;
  }
  return false;
}

// A trap never springs on the player the moment it is put down: it is moved
// on along the player's heading until its triggers are clear of the player.
void MoveClearOfPlayer(platform::GameObject& trap, const platform::PlayerController& player) {
  const auto* capsule = player.GetComponent<platform::CapsuleCollider>();
  if (capsule == nullptr) return;
  std::vector<const platform::BoxCollider*> triggers;
  CollectTriggers(trap, triggers);
  const FlatBounds body =
      BoundsOf(*capsule, glm::vec3(capsule->radius, capsule->height * 0.5F, capsule->radius));
  glm::vec3 ahead = player.transform().forward();
  ahead.y = 0.0F;
  if (glm::length(ahead) < 1.0e-4F) return;
  ahead = glm::normalize(ahead);
  for (int push = 0; push < kMostPushes && Overlaps(triggers, body); ++push) {
    trap.transform().SetPosition(trap.transform().position() + ahead * kPushStep);
  }
}

}  // namespace

void DropTrap::Start() { playerComponent = ToolPickup::FindPlayer(); }

void DropTrap::PlaceTrap() {
  if (!playerComponent) playerComponent = ToolPickup::FindPlayer();
  if (!playerComponent || ToolBelt::Of(*playerComponent).trapsInHand < 1) return;
  const platform::Transform& at = spawnPosition ? spawnPosition->transform() : transform();
  platform::GameObject* trap = platform::Object::Instantiate(trapToSpawn, at.position(), at.rotation());
  // A template that cannot be built costs nothing from the stock.
  if (trap == nullptr) return;
  MoveClearOfPlayer(*trap, *playerComponent);
  ToolBelt::Of(*playerComponent).trapsInHand -= 1;
  ToolPickup::RefreshCounter(Tool::Trap, playerComponent.get());
}

}  // namespace game
