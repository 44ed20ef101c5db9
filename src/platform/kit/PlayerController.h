#pragma once
// The first-person player: walks the terrain (W/A/S/D or arrows, LeftShift
// runs) with a CharacterController, looks with LookInput, fires and reloads the
// WeaponRack on a child camera (Mouse0, R, 1..9), and uses pick-ups (E) under
// the crosshair within reach. It holds the hit points, the invisible and
// invulnerable flags, the crosshair with its named reticles, bullet time and
// the six tool counters. The game reacts through PlayerControllerHooks.

#include <cstdint>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kit/PlayerControllerHooks.h"

namespace platform {

class Camera;
class Collider;
class GameObject;
class NpcAgent;
class Sprite;
class WeaponRack;

class PlayerController : public Behaviour {
 public:
  static constexpr const char* kPickUpReticleName = "PickUpHand";

  PlayerController();

  float hitPoints = 100.0F;
  float maximumHitPoints = 100.0F;
  bool invisible = false;
  bool invulnerable = false;

  // Tool counters the game's tools use.
  std::int32_t cameraInHand = 0;
  std::int32_t maximumCameras = 3;
  std::int32_t meatInHand = 0;
  std::int32_t maximumMeat = 3;
  std::int32_t trapsInHand = 0;
  std::int32_t maximumTraps = 3;

  // Movement and reach.
  float walkSpeed = 5.0F;
  float runSpeed = 8.0F;
  float reachDistance = 3.0F;

  // Damage; attacker may be null. Ignored while invulnerable or dead.
  void ApplyDamage(float damage, NpcAgent* attacker = nullptr, bool isMeleeAttack = false);
  bool dead() const { return hitPoints <= 0.0F; }

  // Crosshair: shown or hidden, and the current reticle picture.
  std::shared_ptr<const Sprite> aimingReticle;
  std::shared_ptr<const Sprite> pickupReticle;  // named "PickUpHand"
  void ShowCrosshair(bool shown);
  void SetReticle(std::shared_ptr<const Sprite> reticle);
  bool crosshairShown() const { return crosshairShown_; }
  const std::shared_ptr<const Sprite>& reticle() const { return reticle_; }
  // What the crosshair is on: the object a ray from the camera hit this frame, if any.
  GameObject* aimedObject() const { return aimed_.get(); }

  // Bullet time: slows the game to a third for `seconds` of real time (a routine).
  void StartBulletTime(float seconds);
  bool inBulletTime() const { return bulletTime_; }

  // Look angles, degrees.
  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }
  void SetLook(float yaw, float pitch);

  // The view (child camera) and the weapons on it.
  Camera* camera() const;
  WeaponRack* weapons() const;

  void SetHooks(std::unique_ptr<PlayerControllerHooks> hooks) { hooks_ = std::move(hooks); }
  PlayerControllerHooks* hooks() const { return hooks_.get(); }
  template <typename T>
  T* hooksAs() const {
    return dynamic_cast<T*>(hooks_.get());
  }

  // Lifecycle.
  void Start() override;
  void Update() override;
  // A trap ("trap"-tagged trigger) hurts the player on every entry and stays.
  void OnTriggerEnter(Collider& other) override;

 private:
  void Walk(float deltaTime);
  void Look();
  void UpdateAim();
  void UseAimed();
  void Die();
  Routine BulletTime(float seconds);

  std::unique_ptr<PlayerControllerHooks> hooks_;
  std::shared_ptr<const Sprite> reticle_;
  bool crosshairShown_ = true;
  Ref<GameObject> aimed_;
  bool bulletTime_ = false;
  float yaw_ = 0.0F;
  float pitch_ = 0.0F;
};

}  // namespace platform
