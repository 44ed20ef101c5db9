/*
 * Runs the player's frame in a fixed order: Update turns the view, moves the body, works the
 * weapons and then casts the aim ray, so the use key acts on what is under the crosshair after
 * this frame's movement. LateUpdate turns the outcome into HUD overlay data. Damage, death and
 * reticle changes reach the installed hooks through Tell. Two static lists, kept up by the
 * lifecycle methods and the destructor, let other code find a player without searching the scene.
 */
#include "platform/kit/PlayerController.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Controls.h"
#include "platform/kit/IPickup.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/LookInput.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/WeaponRack.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/HudOverlay.h"
#include "platform/ui/Sprite.h"

namespace platform {
namespace {

constexpr float kMaxPitch = 80.0F;
// BulletTime also compares the running time scale with this exact value, to tell whether the
// slowdown is still its own.
constexpr float kBulletTimeScale = 0.35F;
constexpr float kHitMarkerSeconds = 0.2F;
constexpr float kDamageDirectionSeconds = 1.0F;

// Climbs from the object through its parents, so a collider on a child part still leads to the
// pick-up above it; the nearest one wins.
IPickup* PickupOn(GameObject& object) {
  for (Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
    for (const auto& component : at->gameObject().components()) {
      if (auto* pickup = dynamic_cast<IPickup*>(component.get())) return pickup;
    }
  }
  return nullptr;
}

// Players woken and not yet destroyed: every one a search of the loaded components could find.
std::vector<PlayerController*>& AwakePlayers() {
  static std::vector<PlayerController*> players;
  return players;
}

// Enabled players, newest last.
std::vector<PlayerController*>& EnabledPlayers() {
  static std::vector<PlayerController*> players;
  return players;
}

// The one kept while it is alive, active and still under `owner`; else the first found there now.
template <typename T>
T* KeptInChildren(const GameObject& owner, Ref<T>& kept) {
  T* found = kept.get();
  if (found == nullptr || !found->gameObject().activeInHierarchy() || !found->transform().IsChildOf(owner.transform())) {
    found = owner.GetComponentInChildren<T>();
    // A miss is stored too, so the search runs again on each call until something turns up.
    kept = found;
  }
  return found;
}

}  // namespace

PlayerController* PlayerController::Enabled() {
  const auto& players = EnabledPlayers();
  return players.empty() ? nullptr : players.back();
}

PlayerController* PlayerController::Loaded() {
  const auto& players = AwakePlayers();
  const Engine& engine = Engine::Current();
  // Outside a build, a player on an active object has woken; one a build made may not have yet.
  if (players.empty() && !engine.building()) return nullptr;
  // With more than one, which the search meets first is the search's to say.
  if (players.size() == 1 && engine.Visits(*players.front(), false)) return players.front();
  return Object::FindObjectOfType<PlayerController>();
}

void PlayerController::Awake() { AwakePlayers().push_back(this); }

void PlayerController::OnEnable() { EnabledPlayers().push_back(this); }

void PlayerController::OnDisable() { std::erase(EnabledPlayers(), this); }

template <typename Call>
void PlayerController::Tell(Call call) {
  // A hook may install another; those added meanwhile hear from the next moment on.
  const std::size_t count = hooks_.size();
  // Indexed rather than iterated, because a hook that calls AddHooks may make the vector
  // reallocate.
  for (std::size_t i = 0; i < count; ++i) call(*hooks_[i]);
}

void PlayerController::SetHooks(std::unique_ptr<PlayerControllerHooks> hooks) {
  // Passing null just removes all hooks, since AddHooks ignores null.
  hooks_.clear();
  AddHooks(std::move(hooks));
}

void PlayerController::AddHooks(std::unique_ptr<PlayerControllerHooks> hooks) {
  if (hooks) hooks_.push_back(std::move(hooks));
}

PlayerController::PlayerController()
    : aimingReticle(std::make_shared<Sprite>("Crosshair")), pickupReticle(std::make_shared<Sprite>(kPickUpReticleName)) {
  reticle_ = aimingReticle;
}

PlayerController::~PlayerController() {
  // Clears both lists whatever lifecycle calls came before, so neither keeps a pointer to a
  // destroyed player.
  std::erase(AwakePlayers(), this);
  std::erase(EnabledPlayers(), this);
}

// Hooks run after the subtraction but before the death check, so one that restores hit points in
// OnDamaged prevents the death. With 10 points left and 25 damage, hooks get 10 as the earlier
// value and read -15 from the player.
void PlayerController::ApplyDamage(float damage, NpcAgent* attacker, bool /*isMeleeAttack*/) {
  if (dead() || invulnerable) return;
  const float before = hitPoints;
  hitPoints -= damage;
  AudioSource::PlayClipAtPoint(hurtSound, transform().position(), 0.9F, 0.0F, 1.0F, 1.0F, 500.0F);
  if (attacker != nullptr) {
    // The position is copied at the moment of the hit, so the HUD marker stays valid if the
    // attacker moves or disappears. Damage without an attacker leaves an earlier marker as it is.
    damageFrom_ = attacker->transform().position();
    damageShownUntil_ = Time::unscaledTime() + kDamageDirectionSeconds;
  }
  Tell([&](PlayerControllerHooks& hooks) { hooks.OnDamaged(*this, attacker, before); });
  if (dead()) Die();
}

void PlayerController::ShowCrosshair(bool shown) {
  if (crosshairShown_ == shown) return;
  crosshairShown_ = shown;
  Tell([this](PlayerControllerHooks& hooks) { hooks.OnCrosshairChanged(*this); });
}

void PlayerController::SetReticle(std::shared_ptr<const Sprite> reticle) {
  // UpdateAim calls this every frame; the pointer comparison means hooks hear of real changes
  // only.
  if (reticle_ == reticle) return;
  reticle_ = std::move(reticle);
  Tell([this](PlayerControllerHooks& hooks) { hooks.OnCrosshairChanged(*this); });
}

void PlayerController::StartBulletTime(float seconds) {
  // A call during bullet time is ignored; it doesn't lengthen the running one.
  if (bulletTime_ || seconds <= 0.0F) return;
  StartRoutine(BulletTime(seconds));
}

Routine PlayerController::BulletTime(float seconds) {
  bulletTime_ = true;
  Time::SetTimeScale(kBulletTimeScale);
  // Waits in real time, so the slowdown doesn't stretch itself: 5 seconds here pass as 1.75
  // seconds of game time.
  co_await WaitRealSeconds{seconds};
  // A dialog may have frozen the game meanwhile; that wins.
  if (Time::timeScale() == kBulletTimeScale) Time::SetTimeScale(1.0F);
  bulletTime_ = false;
}

// Yaw turns the body, so walking follows the view, while pitch turns only the camera and the body
// stays upright. Pitch is clamped to 80 degrees either way; yaw is stored unwrapped.
void PlayerController::SetLook(float yaw, float pitch) {
  yaw_ = yaw;
  pitch_ = std::clamp(pitch, -kMaxPitch, kMaxPitch);
  transform().SetRotation(glm::angleAxis(glm::radians(yaw_), glm::vec3(0.0F, 1.0F, 0.0F)));
  if (Camera* view = camera()) {
    // Positive pitch looks up; the camera's forward is +Z.
    view->transform().SetLocalRotation(glm::angleAxis(glm::radians(-pitch_), glm::vec3(1.0F, 0.0F, 0.0F)));
  }
}

Camera* PlayerController::camera() const { return KeptInChildren(gameObject(), camera_); }

WeaponRack* PlayerController::weapons() const { return KeptInChildren(gameObject(), weapons_); }

void PlayerController::OnTriggerEnter(Collider& other) {
  Tell([&](PlayerControllerHooks& hooks) { hooks.OnTriggerEnter(*this, other); });
}

void PlayerController::OnCollisionEnter(const Collision& collision) {
  Tell([&](PlayerControllerHooks& hooks) { hooks.OnCollisionEnter(*this, collision); });
}

void PlayerController::Start() {
  const glm::vec3 facing = transform().forward();
  // Takes the starting yaw from the way the object was placed, so the first look input continues
  // from there. Facing +Z gives 0 and +X gives 90, matching the rotation SetLook builds about the
  // Y axis.
  yaw_ = glm::degrees(std::atan2(facing.x, facing.z));
  LookInput::Reset();
  Tell([this](PlayerControllerHooks& hooks) { hooks.OnStarted(*this); });
}

void PlayerController::Update() {
  // With the time scale at zero nothing here runs, so a frozen game neither turns the view nor
  // fires nor picks up.
  if (dead() || Time::deltaTime() <= 0.0F) return;
  Look();
  Walk(Time::deltaTime());
  WeaponRack* rack = weapons();
  if (rack != nullptr) {
    // A click quicker than a frame is down and up at once: it still fires its shot.
    if (Controls::Held(Action::Fire) || Controls::Pressed(Action::Fire)) rack->Fire();
    if (Controls::Pressed(Action::Reload)) rack->Reload();
    if (Controls::Pressed(Action::NextWeapon)) rack->SelectNextGun(1);
    if (Controls::Pressed(Action::PreviousWeapon)) rack->SelectNextGun(-1);
  }
  UpdateAim();
  if (Controls::Pressed(Action::Use)) UseAimed();
}

void PlayerController::Look() {
  zoomed_ = Controls::Held(Action::Zoom);
  // Written every frame, so a change to fieldOfView or the zoom key shows at once.
  if (Camera* view = camera()) view->fieldOfView = zoomed_ ? fieldOfView * kZoomFieldOfViewScale : fieldOfView;
  float yaw = 0.0F;
  float pitch = 0.0F;
  LookInput::Take(yaw, pitch);
  // Without input the rotation is left alone, so a turn made by other code isn't overwritten until
  // the player looks round again.
  if (yaw == 0.0F && pitch == 0.0F) return;
  const float scale = zoomed_ ? kZoomLookScale : 1.0F;
  SetLook(yaw_ + yaw * scale, pitch_ + pitch * scale);
}

void PlayerController::Walk(float deltaTime) {
  // Opposite keys cancel out: forward and back together leave a zero wish, which counts as
  // standing still for the footsteps too.
  glm::vec3 wish(0.0F);
  if (Controls::Held(Action::MoveForward)) wish.z += 1.0F;
  if (Controls::Held(Action::MoveBack)) wish.z -= 1.0F;
  if (Controls::Held(Action::MoveRight)) wish.x += 1.0F;
  if (Controls::Held(Action::MoveLeft)) wish.x -= 1.0F;
  const bool running = Controls::Held(Action::Run);
  const float speed = running ? runSpeed : walkSpeed;
  Step(glm::length(wish) > 0.0F, running, deltaTime);
  glm::vec3 velocity(0.0F);
  if (glm::length(wish) > 0.0F) {
    // Keeps diagonal movement at the same speed: forward and right together have length 1.41 and
    // would otherwise be 41% faster.
    wish = glm::normalize(wish);
    velocity = (transform().forward() * wish.z + transform().right() * wish.x) * speed;
    velocity.y = 0.0F;
  }
  if (CharacterController* controller = Controller()) {
    controller->SimpleMove(velocity);
    return;
  }
  transform().Translate(velocity * deltaTime);
}

CharacterController* PlayerController::Controller() {
  if (!controller_) controller_ = GetComponent<CharacterController>();
  return controller_.get();
}

// The first step sounds as soon as the player sets off; standing still resets the pace.
void PlayerController::Step(bool moving, bool running, float deltaTime) {
  if (!moving) {
    stepTimer_ = 0.0F;
    return;
  }
  stepTimer_ -= deltaTime;
  if (stepTimer_ > 0.0F) return;
  // Set rather than added to, so overshoot is dropped and one long frame sounds a single step. A
  // change between walking and running alters the spacing from the next step on.
  stepTimer_ = running ? runStepInterval : walkStepInterval;
  ++stepsTaken_;
  const glm::vec3 feet = transform().position();
  AudioSource::PlayClipAtPoint(footstepSound, feet, running ? 0.7F : 0.5F, 0.0F, running ? 1.15F : 1.0F, 1.0F, 500.0F);
}

void PlayerController::UpdateAim() {
  Camera* view = camera();
  // Without a camera the body itself serves as the eye.
  const Transform& eye = view != nullptr ? view->transform() : transform();
  RaycastHit hit;
  GameObject* aimed = nullptr;
  // The player's own object is ignored because the ray starts inside its body.
  if (Physics::RaycastIgnoring(eye.position(), eye.forward(), hit, reachDistance, gameObject())) {
    aimed = &hit.collider->gameObject();
  }
  aimed_ = aimed;
  // The tag is read from the struck object alone, not its parents, so the object carrying the
  // collider must be tagged even when the pick-up component sits higher up.
  if (aimed == nullptr || !aimed->CompareTag("Usable")) {
    SetReticle(aimingReticle);
    return;
  }
  std::shared_ptr<const Sprite> chosen;
  for (const auto& hooks : hooks_) {
    // Hooks are asked in the order added and the first non-null answer ends the search.
    if ((chosen = hooks->PickupReticleFor(*aimed))) break;
  }
  SetReticle(chosen ? chosen : pickupReticle);
}

void PlayerController::UseAimed() {
  GameObject* aimed = aimed_.get();
  // Checked afresh because the HUD button can call this outside Update, when the aimed object may
  // have changed since the ray was cast.
  if (aimed == nullptr || !aimed->CompareTag("Usable")) return;
  if (IPickup* pickup = PickupOn(*aimed)) pickup->PickUpItem(gameObject());
}

// Reached only through ApplyDamage: setting hitPoints to zero directly makes dead() true but tells
// no hook. Later hits stop at the dead() check there.
void PlayerController::Die() {
  hitPoints = std::min(hitPoints, 0.0F);
  if (CharacterController* controller = Controller()) controller->Move(glm::vec3(0.0F));
  Tell([this](PlayerControllerHooks& hooks) { hooks.OnDeath(*this); });
}

void PlayerController::LateUpdate() {
  // Not held back by death or frozen time as Update is, so the HUD data is still filled then.
  if (Engine* engine = Engine::CurrentOrNull()) FillHudOverlay(engine->hudOverlay());
}

void PlayerController::FillHudOverlay(HudOverlay& overlay) {
  const float now = Time::unscaledTime();
  if (crosshairShown_) overlay.reticle = HudOverlay::Reticle{camera(), reticle_, reticle_ && reticle_->name() == kPickUpReticleName};
  // A new shot is noticed by its counter having moved since the last look, so each shot is judged
  // once and only a hit on something with CharacterHealth lights the marker.
  if (const WeaponRack* rack = weapons(); rack != nullptr && rack->shotsFired() != shotsSeen_) {
    shotsSeen_ = rack->shotsFired();
    const Collider* struck = rack->lastShotHit() ? rack->lastHit().collider : nullptr;
    if (struck != nullptr && struck->gameObject().GetComponentInParent<CharacterHealth>() != nullptr) {
      hitMarkerUntil_ = now + kHitMarkerSeconds;
    }
  }
  // Real time, so bullet time doesn't prolong the marker; the starting value of -1 keeps it off at
  // time zero.
  overlay.hitMarker = now <= hitMarkerUntil_;
  overlay.minimap = HudOverlay::Minimap{transform().position(), transform().forward(), transform().right()};
  if (now <= damageShownUntil_) {
    const glm::vec3 offset = damageFrom_ - transform().position();
    // Radians relative to the facing: 0 is ahead, about 1.57 to the right, negative to the left.
    // Worked out every frame, so the marker swings round as the player turns.
    overlay.damageFrom = std::atan2(glm::dot(offset, transform().right()), glm::dot(offset, transform().forward()));
  }
}

}  // namespace platform
