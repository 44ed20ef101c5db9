/*
 * Moves an agent toward its destination one frame at a time. Update plans a path when NeedsPlan
 * asks for it, heads for the next corner, adds a push away from neighbours, turns, and lets Walk
 * do the actual move. Agents on the same surface share a crowd grid, filled from their last
 * positions by the first one that asks in a frame. SetDestination may be called while walking,
 * since it leaves the decision to plan again to NeedsPlan.
 */
#include "platform/kit/NavigationAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

namespace platform {
namespace {

// The ground ray starts this far above the feet and is three times as long, so it finds ground
// from 3 m above to 6 m below.
constexpr float kProbeHeight = 3.0F;
// A corner this close counts as passed.
constexpr float kCornerReach = 0.3F;
// A moving destination is planned for again once it has moved this far, or
// this share of the way still to go (far walkers need not re-plan often),
// at most this often; a walker also re-plans now and then in case it was pushed.
constexpr float kReplanMove = 1.0F;
// With 50 m to go the destination must move more than 10 m; within 5 m the fixed 1 m above takes
// over.
constexpr float kReplanShare = 0.2F;
constexpr float kMinReplanInterval = 0.25F;
constexpr float kMaxPlanAge = 3.0F;
// Others are kept this far beyond touching distance.
constexpr float kClearance = 0.6F;

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

glm::vec3 FlatDirection(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 offset(to.x - from.x, 0.0F, to.z - from.z);
  const float length = glm::length(offset);
  return length > 1e-4F ? offset / length : glm::vec3(0.0F);
}

}  // namespace

void NavigationAgent::SetDestination(const glm::vec3& destination) {
  // A fresh trip must not reuse the old path. During a trip the current plan stays, so a chaser
  // can pass a new target each frame without planning each time.
  if (!hasDestination_) planned_ = false;
  destination_ = destination;
  hasDestination_ = true;
}

void NavigationAgent::Stop() {
  hasDestination_ = false;
  planned_ = false;
  corners_.clear();
  velocity_ = glm::vec3(0.0F);
}

float NavigationAgent::remainingDistance() const {
  if (!hasDestination_) return 0.0F;
  return Flat(destination_, transform().position());
}

NavMeshSurface* NavigationAgent::Surface() {
  NavMeshSurface* active = NavMeshSurface::Active();
  // Membership follows the active surface: the agent leaves the old one before it joins the new
  // one.
  if (surface_.get() != active) {
    if (surface_) surface_->Leave(*this);
    surface_ = active;
    if (active != nullptr) active->Join(*this);
  }
  return active;
}

void NavigationAgent::OnEnable() { controllerKnown_ = false; }

void NavigationAgent::OnDisable() {
  if (surface_) surface_->Leave(*this);
  surface_ = nullptr;
  velocity_ = glm::vec3(0.0F);
}

bool NavigationAgent::NeedsPlan(const glm::vec3& from) const {
  if (!planned_) return true;
  if (sincePlan_ < kMinReplanInterval) return false;
  const float moved = Flat(destination_, plannedFor_);
  // Standing at the last corner while the destination has since moved calls for a new plan even
  // after a small move, else the walker would wait at the old spot.
  const bool outOfCorners = corner_ + 1 >= corners_.size() && Flat(from, corners_.back()) < kCornerReach;
  return moved > std::max(kReplanMove, kReplanShare * Flat(from, destination_)) || sincePlan_ > kMaxPlanAge ||
         (outOfCorners && moved > 0.0F);
}

void NavigationAgent::Plan(const glm::vec3& from) {
  const NavMesh* mesh = surface_ ? surface_->navMesh() : nullptr;
  // Without a mesh or a path the destination becomes the single corner, so the agent heads
  // straight for it.
  if (mesh == nullptr || !mesh->FindPath(from, destination_, corners_)) corners_.assign(1, destination_);
  corner_ = 0;
  plannedFor_ = destination_;
  sincePlan_ = 0.0F;
  planned_ = true;
}

glm::vec3 NavigationAgent::NextCorner(const glm::vec3& from) {
  while (corner_ + 1 < corners_.size() && Flat(from, corners_[corner_]) < kCornerReach) ++corner_;
  return corners_[corner_];
}

glm::vec3 NavigationAgent::KeepClear(const glm::vec3& from, const glm::vec3& heading) const {
  glm::vec3 push(0.0F);
  if (!surface_) return push;
  // Where everyone stood, sorted once a frame by the first to ask.
  AgentGrid& crowd = surface_->crowd();
  if (crowd.frame != Time::frameCount()) {
    crowd.frame = Time::frameCount();
    crowd.Clear();
    for (const NavigationAgent* agent : surface_->agents()) crowd.Add(agent, agent->lastPosition_, agent->radius);
    crowd.Sort();
  }
  const glm::vec3 right(heading.z, 0.0F, -heading.x);
  // The search uses the widest radius in the crowd, so a large neighbour is found even when its
  // centre is far off; the exact reach is tested per pair below.
  crowd.ForEachNear(from, radius + crowd.widest() + kClearance, [&](const NavigationAgent* other) {
    if (other == this) return;
    const glm::vec3 there = other->lastPosition_;
    const float reach = radius + other->radius + kClearance;
    const glm::vec3 away(from.x - there.x, 0.0F, from.z - there.z);
    const float distance = glm::length(away);
    // Two agents of radius 0.5 have a reach of 1.6; at 0.8 apart the weight is 0.5, and it grows
    // as they close in. Agents on the same spot give no direction to push in and are skipped.
    if (distance >= reach || distance < 1e-4F) return;
    const float weight = (reach - distance) / reach;
    push += away / distance * weight;
    // One standing in the way is passed on the side away from it (the right
    // when dead ahead), so two walkers meeting head-on do not push to a stop.
    if (glm::dot(away, heading) < 0.0F) push += right * (glm::dot(away, right) >= 0.0F ? 2.0F * weight : -2.0F * weight);
  });
  return push * speed;
}

void NavigationAgent::Face(const glm::vec3& direction, float deltaTime) {
  // Turn toward where it walks at most angularSpeed.
  Transform& transform = this->transform();
  const float wanted = std::atan2(direction.x, direction.z);
  const glm::vec3 facing = transform.forward();
  const float current = std::atan2(facing.x, facing.z);
  // The difference of two angles can exceed half a turn: from 170 to -170 degrees it is -340,
  // which the loops below wrap to 20, the short way round.
  float turn = wanted - current;
  while (turn > glm::pi<float>()) turn -= glm::two_pi<float>();
  while (turn < -glm::pi<float>()) turn += glm::two_pi<float>();
  const float maxTurn = glm::radians(angularSpeed) * deltaTime;
  const float yaw = current + std::clamp(turn, -maxTurn, maxTurn);
  transform.SetRotation(glm::angleAxis(yaw, glm::vec3(0.0F, 1.0F, 0.0F)));
}

void NavigationAgent::Update() {
  Transform& transform = this->transform();
  glm::vec3 here = transform.position();
  // Stored before the early returns, so agents that stand still are also avoided by the others.
  lastPosition_ = here;
  NavMeshSurface* surface = Surface();
  if (!hasDestination_) return;
  const float dt = Time::deltaTime();
  if (dt <= 0.0F) return;
  sincePlan_ += dt;
  const float distance = Flat(destination_, here);
  if (distance <= stoppingDistance) {
    // Arrival makes hasPath() false, which NpcAgent's patrol waits for.
    hasDestination_ = false;
    velocity_ = glm::vec3(0.0F);
    return;
  }
  const NavMesh* mesh = surface != nullptr ? surface->navMesh() : nullptr;
  glm::vec3 heading = FlatDirection(here, destination_);
  if (mesh != nullptr) {
    if (NeedsPlan(here)) Plan(here);
    heading = FlatDirection(here, NextCorner(here));
  }
  glm::vec3 wish = heading * speed + KeepClear(here, heading);
  const float wishSpeed = glm::length(wish);
  // The push can cancel the heading; the agent then stands for this frame, as there is no
  // direction to normalize.
  if (wishSpeed < 1e-4F) {
    velocity_ = glm::vec3(0.0F);
    return;
  }
  wish /= wishSpeed;
  Face(wish, dt);
  const glm::vec3 start = here;
  // The step is capped by the way left, by speed and by the wish. A push from behind therefore
  // adds no speed, while one from ahead slows the agent.
  here += wish * std::min({distance, speed * dt, wishSpeed * dt});
  // The remembered step belongs to one mesh, so it is cleared when the mesh changes.
  if (mesh != stepMesh_) {
    stepMesh_ = mesh;
    step_ = {};
  }
  if (mesh != nullptr) here = mesh->MoveAlongSurface(start, here, &step_);
  here = Walk(start, here, dt);
  // Taken from the distance really covered, so an agent held up by an obstacle reports less than
  // its speed.
  velocity_ = (here - start) / dt;
  lastPosition_ = here;
}

glm::vec3 NavigationAgent::Walk(const glm::vec3& start, const glm::vec3& to, float deltaTime) {
  Transform& transform = this->transform();
  if (!controllerKnown_) {
    controller_ = GetComponent<CharacterController>();
    controllerKnown_ = true;
  }
  if (controller_) {
    // SimpleMove takes a velocity, hence the division; the controller may stop short of the
    // target, so the position is read back.
    controller_->SimpleMove(glm::vec3(to.x - start.x, 0.0F, to.z - start.z) / deltaTime);
    return transform.position();
  }
  glm::vec3 here = to;
  RaycastHit ground;
  // The ray skips the agent's own object, else it could stand on its own collider. With no ground
  // found, the height stays as given.
  if (Physics::RaycastIgnoring(here + glm::vec3(0.0F, kProbeHeight, 0.0F), {0.0F, -1.0F, 0.0F}, ground,
                               kProbeHeight * 3.0F, gameObject())) {
    here.y = ground.point.y;
  }
  transform.SetPosition(here);
  return here;
}

}  // namespace platform
