#include "platform/nav/NavMeshCache.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace platform {
namespace {

std::uint64_t Key(const NavGeometry& geometry, const NavMesh::Settings& s) {
  std::uint64_t key = geometry.Hash();
  for (const float value : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentClimb, s.maxSlope}) {
    key = (key ^ std::hash<float>{}(value)) * 1099511628211ULL;
  }
  return key;
}

}  // namespace

NavMeshCache& NavMeshCache::Instance() {
  if (auto* cache = Object::FindObjectOfType<NavMeshCache>(true)) return *cache;
  GameObject& holder = *GameObject::Create("NavMeshCache");
  Object::DontDestroyOnLoad(&holder);
  return holder.AddComponent<NavMeshCache>();
}

NavMeshCache::Pending NavMeshCache::Get(NavGeometry geometry, const NavMesh::Settings& settings) {
  const std::uint64_t key = Key(geometry, settings);
  if (mesh_.valid() && key == key_) return mesh_;
  ++buildCount_;
  // The worker owns its copy of the geometry; Recast and Detour keep no state between builds.
  mesh_ = std::async(std::launch::async, [geometry = std::move(geometry), settings] {
            return std::shared_ptr<const NavMesh>(NavMesh::Build(geometry, settings));
          }).share();
  key_ = key;
  return mesh_;
}

}  // namespace platform
