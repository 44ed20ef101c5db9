#pragma once
// A character's AI. Its routine patrols between waypoints or stands watch; when
// the hunt flag is set (by the game, or when it sees or hears the player) it
// chases the player and attacks in reach. Sight and hearing ignore an invisible
// player, and nothing about the player matters while hideFromPlayer is set.
// It drives a NavigationAgent (pace) and an Animator ("AnimState").
// Friendlies use the same agent with attacks off. What its body runs into
// (triggers, collisions) goes to its NpcAgentHooks. The game gives its sounds:
// a roar when the hunt starts and a cry with each attack.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kit/NpcAgentHooks.h"

namespace platform {

struct AudioClip;
class Animator;
class CharacterHealth;
class Collider;
class NavigationAgent;
class PlayerController;

// What the agent is doing now, for tests and the renderer.
enum class NpcState { Idle, Patrol, StandWatch, Hunt, Attack, Hidden, Dead };

// Values of "AnimState".
enum class NpcAnim { Idle = 0, Walk = 1, Run = 2, Attack = 3, Trapped = 4, Dead = 5 };

class NpcAgent : public Behaviour {
 public:
  // Flags the game drives.
  bool hideFromPlayer = false;
  bool huntPlayer = false;
  bool attackFinished = true;

  // Behaviour settings.
  bool standWatch = false;            // stand and look around instead of patrolling
  std::vector<glm::vec3> waypoints;   // patrol points (world); empty: wander near home
  float wanderRadius = 12.0F;
  float sightRange = 35.0F;
  float fieldOfView = 140.0F;         // degrees
  float hearingRange = 8.0F;
  float attackRange = 2.2F;
  float attackDamage = 10.0F;
  float attackInterval = 1.5F;        // seconds between attacks
  bool canAttack = true;              // false for friendlies

  // Pace and steps (injuries change these).
  float walkSpeed = 2.0F;
  float runSpeed = 4.5F;
  float injuredSpeed = 0.8F;
  float speedAmt = 2.0F;
  float walkStepTime = 0.6F;
  float stepInterval = 0.6F;
  bool isInjured = false;
  float resetTime = 10.0F;

  std::shared_ptr<const AudioClip> roarSound;
  std::shared_ptr<const AudioClip> attackSound;

  // The player it hunts; found at start when empty.
  Ref<PlayerController> player;

  // Re-initialise: the activation routine (back to the calm state).
  void ReInitialise();
  // Stops the running routine and starts it again according to the flags.
  void Spawn();
  // Ends the injured state (run by a timer).
  void ResetMe();

  NpcState state() const { return state_; }
  bool CanSeePlayer() const;
  bool CanHearPlayer() const;
  CharacterHealth* health() const;
  NavigationAgent* navigation() const;
  Animator* animator() const;

  // Lifecycle.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

  // Hooks: AddHooks adds one after those installed.
  void AddHooks(std::unique_ptr<NpcAgentHooks> hooks);
  // The first installed hooks of type T, or nullptr.
  template <typename T>
  T* hooksAs() const {
    for (const auto& hooks : hooks_) {
      if (auto* found = dynamic_cast<T*>(hooks.get())) return found;
    }
    return nullptr;
  }

 private:
  Routine Behave();
  void StepHunt(float deltaTime);
  void SetAnim(NpcAnim anim);
  void Play(const std::shared_ptr<const AudioClip>& clip, float volume) const;

  NpcState state_ = NpcState::Idle;
  RoutineId routine_ = 0;
  glm::vec3 home_{0.0F};
  float attackCooldown_ = 0.0F;
  float senseTimer_ = 0.0F;
  int waypoint_ = 0;
  bool roared_ = false;  // this hunt's roar was heard
  // Siblings looked up once when enabled; the crowd asks for them every frame.
  NavigationAgent* navigation_ = nullptr;
  Animator* animator_ = nullptr;
  std::vector<std::unique_ptr<NpcAgentHooks>> hooks_;
};

}  // namespace platform
