#pragma once
// Walks its object toward a destination over the ground at `speed`, turning to
// face where it goes; the feet follow the ground height (terrain or any solid
// collider below). On a NavMeshSurface it follows a path around what stands in
// the way, plans again when the destination moves, keeps to the mesh and
// steps aside for the other agents; without one it walks straight. With a
// CharacterController on its object it moves as that capsule (sliding along
// what is in the way, never ending inside a collider), else it follows the
// ground below.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavMesh.h"

namespace platform {

class CharacterController;
class NavMeshSurface;

class NavigationAgent : public Behaviour {
 public:
  float speed = 2.0F;
  float stoppingDistance = 0.5F;
  float angularSpeed = 360.0F;  // degrees per second
  float radius = 0.5F;          // how close other agents may come

  void SetDestination(const glm::vec3& destination);
  void Stop();
  bool hasPath() const { return hasDestination_; }
  const glm::vec3& destination() const { return destination_; }
  float remainingDistance() const;  // horizontal; 0 without a destination
  // The corners still ahead, the last at (or nearest to) the destination.
  const std::vector<glm::vec3>& corners() const { return corners_; }
  // How it moved in the last frame (units per second).
  const glm::vec3& velocity() const { return velocity_; }

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Plan(const glm::vec3& from);
  bool NeedsPlan(const glm::vec3& from) const;
  glm::vec3 NextCorner(const glm::vec3& from);
  glm::vec3 KeepClear(const glm::vec3& from, const glm::vec3& heading) const;
  void Face(const glm::vec3& direction, float deltaTime);
  NavMeshSurface* Surface();
  // Moves from `start` to `to` over the ground; where it ends up.
  glm::vec3 Walk(const glm::vec3& start, const glm::vec3& to, float deltaTime);

  glm::vec3 destination_{0.0F};
  bool hasDestination_ = false;
  std::vector<glm::vec3> corners_;
  std::size_t corner_ = 0;
  // Its last step on the mesh, for the next one.
  const NavMesh* stepMesh_ = nullptr;
  NavMesh::Step step_;
  glm::vec3 plannedFor_{0.0F};
  float sincePlan_ = 0.0F;
  bool planned_ = false;
  glm::vec3 velocity_{0.0F};
  // Where it stood at its last update; the others keep clear of it.
  glm::vec3 lastPosition_{0.0F};
  Ref<NavMeshSurface> surface_;
  // A sibling, looked up at the first update after it was enabled.
  Ref<CharacterController> controller_;
  bool controllerKnown_ = false;
};

}  // namespace platform
