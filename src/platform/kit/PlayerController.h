#pragma once
// The first-person player: walks the terrain with a CharacterController, looks
// with LookInput (slower and through a narrower view while zoomed), fires,
// reloads and switches the guns of the WeaponRack on a child camera, and uses
// pick-ups under the crosshair within reach; which keys do that is the binding
// table's (Controls). It holds the hit points, the invisible and invulnerable
// flags, the crosshair with its named reticles and bullet time. The game
// reacts through PlayerControllerHooks, triggers and collisions too,
// and gives the footstep and hurt sounds.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kit/PlayerControllerHooks.h"

namespace platform {

struct AudioClip;
class Camera;
class CharacterController;
class Collider;
class GameObject;
struct HudOverlay;
class NpcAgent;
class Sprite;
class WeaponRack;

class PlayerController : public Behaviour {
 public:
  static constexpr const char* kPickUpReticleName = "PickUpHand";

  PlayerController();
  ~PlayerController() override;

  float hitPoints = 100.0F;
  float maximumHitPoints = 100.0F;
  bool invisible = false;
  bool invulnerable = false;

  // The view: its field of view (degrees), and what zooming does to it and to the look speed.
  static constexpr float kZoomFieldOfViewScale = 0.5F;
  static constexpr float kZoomLookScale = 0.5F;
  float fieldOfView = 75.0F;
  bool zoomed() const { return zoomed_; }

  // Movement and reach.
  float walkSpeed = 5.0F;
  float runSpeed = 8.0F;
  float reachDistance = 3.0F;

  // Sounds (may be empty): a step every interval while walking or running, and a hurt cry.
  std::shared_ptr<const AudioClip> footstepSound;
  std::shared_ptr<const AudioClip> hurtSound;
  float walkStepInterval = 0.5F;
  float runStepInterval = 0.32F;
  int stepsTaken() const { return stepsTaken_; }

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

  // The view (child camera) and the weapons on it; each is looked for again
  // only once the one found before is gone, inactive or moved away.
  Camera* camera() const;
  WeaponRack* weapons() const;

  // Hooks: SetHooks replaces all installed ones, AddHooks adds one after them.
  void SetHooks(std::unique_ptr<PlayerControllerHooks> hooks);
  void AddHooks(std::unique_ptr<PlayerControllerHooks> hooks);
  // The first installed hooks of type T, or nullptr.
  template <typename T>
  T* hooksAs() const {
    for (const auto& hooks : hooks_) {
      if (auto* found = dynamic_cast<T*>(hooks.get())) return found;
    }
    return nullptr;
  }

  // The player enabled last, or nullptr: what characters hunt when not told whom.
  static PlayerController* Enabled();
  // What FindObjectOfType<PlayerController>() finds, asked every frame by the window: without
  // the walk over every loaded component while the game holds a single player.
  static PlayerController* Loaded();

  // Lifecycle.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  // The HUD's part of the frame, after everything moved and fired: reticle,
  // hit marker, minimap centre and where the last damage came from.
  void LateUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;
  // Picks up what the crosshair is on: the use key, and the HUD's Pick Up button.
  void UseAimed();

 private:
  void Walk(float deltaTime);
  // The object's first CharacterController, looked up again only once it is gone:
  // components join at the end of the list, so the first one stays the first.
  CharacterController* Controller();
  void Step(bool moving, bool running, float deltaTime);
  void Look();
  void UpdateAim();
  void Die();
  Routine BulletTime(float seconds);

  void FillHudOverlay(HudOverlay& overlay);
  template <typename Call>
  void Tell(Call call);

  std::vector<std::unique_ptr<PlayerControllerHooks>> hooks_;
  std::shared_ptr<const Sprite> reticle_;
  bool crosshairShown_ = true;
  Ref<GameObject> aimed_;
  mutable Ref<Camera> camera_;
  mutable Ref<WeaponRack> weapons_;
  Ref<CharacterController> controller_;
  bool bulletTime_ = false;
  bool zoomed_ = false;
  float yaw_ = 0.0F;
  float pitch_ = 0.0F;
  float stepTimer_ = 0.0F;
  int stepsTaken_ = 0;
  int shotsSeen_ = 0;
  float hitMarkerUntil_ = -1.0F;  // real seconds
  glm::vec3 damageFrom_{0.0F};
  float damageShownUntil_ = -1.0F;  // real seconds
};

}  // namespace platform
