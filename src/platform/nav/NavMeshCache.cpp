#include "platform/nav/NavMeshCache.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/nav/NavMeshFile.h"

namespace platform {
namespace {

std::uint64_t Key(const NavGeometry& geometry, const NavMesh::Settings& s) {
  std::uint64_t key = geometry.Hash();
  for (const float value : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentClimb, s.maxSlope}) {
    key = (key ^ std::hash<float>{}(value)) * 1099511628211ULL;
  }
  return key;
}

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

void NavMeshCache::KeepIn(std::filesystem::path folder) { Folder() = std::move(folder); }

const std::filesystem::path& NavMeshCache::keptIn() { return Folder(); }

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
  // The future keeps the task for as long as the mesh is used, so the task hands its geometry
  // to the build and keeps none of it.
  mesh_ = std::async(std::launch::async, [input = std::move(geometry), settings, key, folder = Folder(),
                                          read = readCount_]() mutable -> std::shared_ptr<const NavMesh> {
            const NavGeometry owned = std::move(input);
            const NavMeshFile file(folder);
            if (!folder.empty()) {
              if (std::unique_ptr<NavMesh> kept = file.Read(key)) {
                ++*read;
                return kept;
              }
            }
            std::shared_ptr<const NavMesh> mesh = NavMesh::Build(owned, settings);
            if (mesh && !folder.empty()) file.Write(key, *mesh);
            return mesh;
          }).share();
  key_ = key;
  return mesh_;
}

}  // namespace platform
