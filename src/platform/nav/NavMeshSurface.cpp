/*
 * Gathers static collider geometry from a transform tree, gets a mesh for it from the cache, and
 * tracks which surface is in use. BuildNavMesh runs Collect, which hands each collider to
 * AddCollider and on to a helper for its shape, then stores a future that navMesh() later turns
 * into the mesh. OnEnable and OnDisable maintain the shared list that Active() reads.
 */
#include "platform/nav/NavMeshSurface.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace platform {
namespace {

// Enabled surfaces, newest last.
std::vector<NavMeshSurface*>& EnabledSurfaces() {
  static std::vector<NavMeshSurface*> surfaces;
  return surfaces;
}

// Obstacles reach a little below their base, so one on a slope still cuts the ground.
constexpr float kBelowBase = 0.5F;

void AddTerrain(const TerrainCollider& terrain, NavGeometry& geometry) {
  const glm::vec3 origin = terrain.transform().position();
  const int n = terrain.resolution;
  // Unless there are exactly n by n heights with n at least 2, the terrain becomes one flat square
  // at the origin's height; two samples a side also keep the division below from being by zero.
  const bool valid = n >= 2 && terrain.heights.size() == static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
  const int samples = valid ? n : 2;
  // Samples are grid corners, so there is one cell fewer than samples: size 100 with 5 samples
  // gives cells of 25.
  const float cell = terrain.size / static_cast<float>(samples - 1);
  auto at = [&](int x, int z) {
    const float h = valid ? terrain.heights[static_cast<std::size_t>(z * n + x)] : 0.0F;
    return origin + glm::vec3(static_cast<float>(x) * cell, h, static_cast<float>(z) * cell);
  };
  // The collider's diagonal, from corner 00 to 11.
  for (int z = 0; z + 1 < samples; ++z) {
    for (int x = 0; x + 1 < samples; ++x) {
      // Both triangles are wound the same way, facing up (+y) on flat ground.
      geometry.AddTriangle(at(x, z), at(x + 1, z + 1), at(x + 1, z));
      geometry.AddTriangle(at(x, z), at(x, z + 1), at(x + 1, z + 1));
    }
  }
}

void AddBox(const BoxCollider& box, NavGeometry& geometry) {
  const glm::mat4 toWorld = box.transform().localToWorldMatrix();
  const glm::vec3 half = box.size * 0.5F;
  std::vector<glm::vec3> corners;
  for (const float x : {-1.0F, 1.0F}) {
    for (const float y : {-1.0F, 1.0F}) {
      for (const float z : {-1.0F, 1.0F}) corners.emplace_back(toWorld * glm::vec4(box.center + half * glm::vec3(x, y, z), 1.0F));
    }
  }
  corners.front().y -= kBelowBase;
  geometry.AddHull(corners);
}

void AddRound(const Collider& collider, float radius, float height, NavGeometry& geometry) {
  const Transform& at = collider.transform();
  const glm::vec3 scale = at.localScale();
  // The larger horizontal scale wins, so the circle covers an unevenly scaled collider: radius 1
  // scaled 2 by 3 becomes 3.
  const float r = radius * std::max(std::abs(scale.x), std::abs(scale.z));
  const float h = height * std::abs(scale.y);
  const glm::vec3 middle = glm::vec3(at.localToWorldMatrix() * glm::vec4(collider.center, 1.0F));
  // The base drops and the height grows by the same amount, so the top stays put: with h = 2 the
  // cylinder runs from 1.5 below the middle to 1 above.
  geometry.AddCylinder(middle - glm::vec3(0.0F, h * 0.5F + kBelowBase, 0.0F), r, h + kBelowBase);
}

void AddCollider(const Collider& collider, NavGeometry& geometry) {
  // A collider on a rigidbody can move, so it has no place in a mesh built once.
  if (!collider.enabled() || collider.attachedRigidbody() != nullptr) return;
  if (collider.isTrigger && collider.GetComponent<NavMeshObstacle>() == nullptr) return;
  switch (collider.shape()) {
    case ColliderShape::Terrain:
      // A trigger terrain adds nothing, even when marked as an obstacle.
      if (!collider.isTrigger) AddTerrain(static_cast<const TerrainCollider&>(collider), geometry);
      return;
    case ColliderShape::Box:
      AddBox(static_cast<const BoxCollider&>(collider), geometry);
      return;
    case ColliderShape::Sphere: {
      const float radius = static_cast<const SphereCollider&>(collider).radius;
      AddRound(collider, radius, radius * 2.0F, geometry);
      return;
    }
    case ColliderShape::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      AddRound(collider, capsule.radius, capsule.height, geometry);
      return;
    }
  }
}

void Collect(const Transform& at, NavGeometry& geometry) {
  // An inactive object ends the walk here, leaving out its whole subtree.
  if (!at.gameObject().activeInHierarchy()) return;
  for (const Collider* collider : at.gameObject().GetComponents<Collider>()) AddCollider(*collider, geometry);
  for (const Transform* child : at.children()) Collect(*child, geometry);
}

}  // namespace

NavMeshSurface* NavMeshSurface::Active() {
  const auto& surfaces = EnabledSurfaces();
  return surfaces.empty() ? nullptr : surfaces.back();
}

NavGeometry NavMeshSurface::CollectGeometry(const GameObject& root) {
  NavGeometry geometry;
  Collect(root.transform(), geometry);
  return geometry;
}

void NavMeshSurface::BuildNavMesh() {
  // Dropped first, so navMesh() cannot return the mesh of the previous build.
  mesh_ = nullptr;
  pending_ = NavMeshCache::Instance().Get(CollectGeometry(gameObject()), settings);
}

const NavMesh* NavMeshSurface::navMesh() const {
  // Blocks until the worker is done, then clears the future so later calls return the kept mesh at
  // once; before the first build the result is null.
  if (pending_.valid()) {
    mesh_ = pending_.get();
    pending_ = {};
  }
  return mesh_.get();
}

// The crowd's grid is sorted again at the next look once one joins or leaves,
// so it never holds one that is gone.
void NavMeshSurface::Join(NavigationAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
  crowd_.frame = -1;
}

void NavMeshSurface::Leave(NavigationAgent& agent) {
  std::erase(agents_, &agent);
  crowd_.frame = -1;
}

void NavMeshSurface::OnEnable() { EnabledSurfaces().push_back(this); }

void NavMeshSurface::OnDisable() {
  // Erased by value, so surfaces may be disabled in any order and the newest one left becomes
  // active.
  std::erase(EnabledSurfaces(), this);
}

}  // namespace platform
