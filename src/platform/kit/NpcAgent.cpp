/*
 * Drives an NPC through two flows that hand over to each other by the huntPlayer flag. The Behave
 * routine stands watch or patrols, and waits while a hunt is on; Update runs the senses, which
 * raise the flag, and then StepHunt chases and attacks. The senses do not lower the flag, so
 * losing sight of the player does not end a hunt. hideFromPlayer suspends the hunt and lets Behave
 * carry on. OnEnable starts the routine and OnDisable stops it along with a pending hit.
 */
#include "platform/kit/NpcAgent.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/kit/Animator.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/NavigationAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace platform {
namespace {

// Senses are checked a few times a second, not every frame.
constexpr float kSenseInterval = 0.2F;
constexpr float kEyeHeight = 1.5F;
// Seconds from the start of a swing until its damage is dealt.
constexpr float kSwingTime = 0.4F;
constexpr float kPatrolTimeout = 12.0F;

}  // namespace

void NpcAgent::ReInitialise() {
  CancelInvoke("AttackHit");
  attackCooldown_ = 0.0F;
  roared_ = false;
  state_ = NpcState::Idle;
  if (NavigationAgent* nav = navigation()) nav->Stop();
}

void NpcAgent::Spawn() {
  // The running routine is stopped first, so two copies of Behave do not steer the same agent.
  if (routine_ != 0) StopRoutine(routine_);
  routine_ = 0;
  if (!isActiveAndEnabled()) return;
  routine_ = StartRoutine(Behave());
}

void NpcAgent::ResetMe() {
  isInjured = false;
  speedAmt = walkSpeed;
  if (NavigationAgent* nav = navigation()) nav->speed = walkSpeed;
  stepInterval = walkStepTime;
  if (Animator* anim = animator()) anim->SetInteger("AnimState", static_cast<int>(NpcAnim::Walk));
}

void NpcAgent::AddHooks(std::unique_ptr<NpcAgentHooks> hooks) {
  if (hooks) hooks_.push_back(std::move(hooks));
}

void NpcAgent::OnTriggerEnter(Collider& other) {
  // The count is fixed beforehand, so a hook added during the loop hears from the next contact on.
  const std::size_t count = hooks_.size();
  for (std::size_t i = 0; i < count; ++i) hooks_[i]->OnTriggerEnter(*this, other);
}

void NpcAgent::OnCollisionEnter(const Collision& collision) {
  const std::size_t count = hooks_.size();
  for (std::size_t i = 0; i < count; ++i) hooks_[i]->OnCollisionEnter(*this, collision);
}

bool NpcAgent::CanSeePlayer() const {
  if (!player || player->invisible || player->dead()) return false;
  const glm::vec3 eye = transform().position() + glm::vec3(0.0F, kEyeHeight, 0.0F);
  const glm::vec3 target = player->transform().position() + glm::vec3(0.0F, kEyeHeight, 0.0F);
  const glm::vec3 toPlayer = target - eye;
  const float distance = glm::length(toPlayer);
  if (distance > sightRange) return false;
  // Too close to have a direction, and near enough to count as seen.
  if (distance < 1e-3F) return true;
  const glm::vec3 direction = toPlayer / distance;
  // fieldOfView is the whole cone: 120 degrees gives a half angle of 60, so the dot product must
  // be at least 0.5.
  const float cosHalf = std::cos(glm::radians(fieldOfView * 0.5F));
  if (glm::dot(direction, transform().forward()) < cosHalf) return false;
  RaycastHit hit;
  if (!Physics::RaycastIgnoring(eye, direction, hit, distance, gameObject())) return true;
  // The player's own body does not block the view of him.
  const Transform& hitAt = hit.collider->transform();
  // A hit in the last half metre also counts as seeing him, so something right at the player does
  // not hide him.
  return hit.distance >= distance - 0.5F || hitAt.IsChildOf(player->transform()) || &hitAt == &player->transform();
}

bool NpcAgent::CanHearPlayer() const {
  if (!player || player->invisible || player->dead()) return false;
  // Hearing goes by distance alone; walls and facing do not matter.
  return glm::length(player->transform().position() - transform().position()) <= hearingRange;
}

CharacterHealth* NpcAgent::health() const { return GetComponent<CharacterHealth>(); }
NavigationAgent* NpcAgent::navigation() const {
  // The lookup serves calls that come before OnEnable has filled the cached pointer.
  return navigation_ != nullptr ? navigation_ : GetComponent<NavigationAgent>();
}
Animator* NpcAgent::animator() const { return animator_ != nullptr ? animator_ : GetComponent<Animator>(); }

void NpcAgent::OnEnable() {
  navigation_ = GetComponent<NavigationAgent>();
  animator_ = GetComponent<Animator>();
  if (!player) player = PlayerController::Enabled();
  // Patrols without waypoints wander around the place where the agent was last enabled.
  home_ = transform().position();
  // Stagger the senses so a crowd does not look all in the same frame.
  senseTimer_ = Random::Range(0.0F, kSenseInterval);
  Spawn();
}

void NpcAgent::OnDisable() {
  if (routine_ != 0) StopRoutine(routine_);
  routine_ = 0;
  CancelInvoke("AttackHit");
  if (NavigationAgent* nav = navigation()) nav->Stop();
  state_ = NpcState::Dead;
}

void NpcAgent::Update() {
  const float dt = Time::deltaTime();
  if (dt <= 0.0F) return;
  if (hideFromPlayer) {
    if (state_ == NpcState::Hunt || state_ == NpcState::Attack) state_ = NpcState::Hidden;
    return;
  }
  senseTimer_ -= dt;
  if (senseTimer_ <= 0.0F) {
    // Adding the interval keeps the overshoot, so the checks average five a second whatever the
    // frame rate.
    senseTimer_ += kSenseInterval;
    // Hearing comes first because it is cheap; a heard player saves the ray cast of CanSeePlayer.
    if (canAttack && !huntPlayer && (CanHearPlayer() || CanSeePlayer())) huntPlayer = true;
  }
  // Ending a hunt rearms the roar for the next one.
  if (!huntPlayer) roared_ = false;
  if (huntPlayer && canAttack && player && !player->dead()) StepHunt(dt);
}

void NpcAgent::Play(const std::shared_ptr<const AudioClip>& clip, float volume) const {
  AudioSource::PlayClipAtPoint(clip, transform().position() + glm::vec3(0.0F, kEyeHeight, 0.0F), volume, 1.0F, 1.0F, 2.0F, 80.0F);
}

void NpcAgent::StepHunt(float deltaTime) {
  NavigationAgent* nav = navigation();
  const glm::vec3 target = player->transform().position();
  const glm::vec3 here = transform().position();
  const float distance = glm::length(glm::vec2(target.x - here.x, target.z - here.z));
  // The cooldown also runs during the chase, so an attack may be ready on arrival.
  attackCooldown_ -= deltaTime;
  speedAmt = isInjured ? injuredSpeed : runSpeed;
  if (!roared_) {
    roared_ = true;
    Play(roarSound, 1.0F);
  }
  if (distance > attackRange) {
    state_ = NpcState::Hunt;
    if (nav != nullptr) {
      nav->speed = speedAmt;
      nav->SetDestination(target);
    }
    SetAnim(NpcAnim::Run);
    return;
  }
  state_ = NpcState::Attack;
  // Navigation is stopped so that it does not walk on or turn the body against the LookAt below.
  if (nav != nullptr) nav->Stop();
  // Aiming at its own height turns the body without tilting it.
  transform().LookAt(glm::vec3(target.x, here.y, target.z));
  // A new swing needs both the last one to have landed and the interval to have passed.
  if (!attackFinished || attackCooldown_ > 0.0F) return;
  attackFinished = false;
  attackCooldown_ = attackInterval;
  SetAnim(NpcAnim::Attack);
  Play(attackSound, 0.9F);
  // Damage comes after the swing and conditions are tested again then, so the player can still
  // step away. Half a metre of grace applies: with a range of 2, he is hit up to 2.5.
  Invoke("AttackHit", kSwingTime, [this] {
    attackFinished = true;
    if (!player || hideFromPlayer || !huntPlayer) return;
    const glm::vec3 now = player->transform().position() - transform().position();
    if (glm::length(glm::vec2(now.x, now.z)) <= attackRange + 0.5F) player->ApplyDamage(attackDamage, this, true);
  });
}

void NpcAgent::SetAnim(NpcAnim anim) {
  // An injured character keeps the animation it has.
  if (isInjured) return;
  if (Animator* a = animator()) a->SetInteger("AnimState", static_cast<int>(anim));
}

Routine NpcAgent::Behave() {
  while (true) {
    if (huntPlayer && !hideFromPlayer) {
      co_await WaitUntil([this] { return !huntPlayer || hideFromPlayer; });
      continue;
    }
    NavigationAgent* nav = navigation();
    if (standWatch || nav == nullptr) {
      state_ = NpcState::StandWatch;
      SetAnim(NpcAnim::Idle);
      co_await WaitSeconds{Random::Range(2.0F, 4.0F)};
      // A hunt may have begun during the wait; a random turn now would fight the facing set by
      // StepHunt.
      if (huntPlayer && !hideFromPlayer) continue;
      const float turn = Random::Range(-60.0F, 60.0F);
      transform().SetRotation(glm::angleAxis(glm::radians(turn), glm::vec3(0.0F, 1.0F, 0.0F)) * transform().rotation());
      continue;
    }
    state_ = NpcState::Patrol;
    glm::vec3 goal = home_;
    if (!waypoints.empty()) {
      goal = waypoints[static_cast<std::size_t>(waypoint_) % waypoints.size()];
      // The index moves on when a goal is chosen, not when it is reached, so a waypoint given up
      // on is not retried at once. Three waypoints give 0, 1, 2, 0.
      waypoint_ = (waypoint_ + 1) % static_cast<int>(waypoints.size());
    } else {
      const float angle = Random::Range(0.0F, 6.2831853F);
      // An even spread of radii favours points near home: half the goals fall within half the
      // wander radius.
      const float radius = Random::Range(0.0F, wanderRadius);
      goal = home_ + glm::vec3(std::cos(angle) * radius, 0.0F, std::sin(angle) * radius);
    }
    speedAmt = isInjured ? injuredSpeed : walkSpeed;
    nav->speed = speedAmt;
    nav->SetDestination(goal);
    SetAnim(NpcAnim::Walk);
    const float giveUp = Time::time() + kPatrolTimeout;
    // The leg ends on arrival, at the start of a hunt, or after the timeout, which frees an agent
    // that got stuck.
    co_await WaitUntil([this, nav, giveUp] {
      return !nav->hasPath() || (huntPlayer && !hideFromPlayer) || Time::time() > giveUp;
    });
    // Checked before Stop, which would wipe the destination that StepHunt may already have set.
    if (huntPlayer && !hideFromPlayer) continue;
    nav->Stop();
    SetAnim(NpcAnim::Idle);
    co_await WaitSeconds{Random::Range(1.0F, 3.0F)};
  }
}

}  // namespace platform
