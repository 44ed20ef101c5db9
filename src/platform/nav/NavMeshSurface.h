#pragma once
// The walkable part of a map: BuildNavMesh gathers the terrain and the static
// colliders under this object (solid ones, and triggers marked with a
// NavMeshObstacle) and takes their mesh from the NavMeshCache. Navigation
// agents walk on the enabled surface and keep clear of the others on it.

#include <future>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/nav/AgentGrid.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"

namespace platform {

class GameObject;
class NavigationAgent;

class NavMeshSurface : public Behaviour {
 public:
  NavMesh::Settings settings;

  // The surface agents use: the one enabled last, or nullptr.
  static NavMeshSurface* Active();
  // What a mesh of the colliders under `root` is built from.
  static NavGeometry CollectGeometry(const GameObject& root);

  // Gathers the geometry now; the mesh is built on a worker (or taken from
  // the cache) and navMesh() waits for it the first time it is asked for.
  void BuildNavMesh();
  const NavMesh* navMesh() const;

  // The agents walking here, so each can keep clear of the others.
  void Join(NavigationAgent& agent);
  void Leave(NavigationAgent& agent);
  const std::vector<NavigationAgent*>& agents() const { return agents_; }
  // Where they stood, for finding those near one; the agents keep it sorted.
  AgentGrid& crowd() { return crowd_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  mutable std::shared_future<std::shared_ptr<const NavMesh>> pending_;
  mutable std::shared_ptr<const NavMesh> mesh_;
  std::vector<NavigationAgent*> agents_;
  AgentGrid crowd_;
};

}  // namespace platform
