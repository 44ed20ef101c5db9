/*
 * Assembles the characters and the player in code from game objects and components. Character()
 * makes the root with its health, hooks, walking capsule and agent, then hands it to Body(), which
 * hangs the visible parts beneath it and ties their hit boxes to that agent. Size() scales the
 * parts, the joints and the walking capsule alike, so they stay in line. Player() nests the camera
 * under the player, the weapon object under the camera, and the gun models and muzzle flash under
 * that, so the gun follows the view.
 */
#include "scenes/CharacterBuilder.h"

#include <memory>

#include "hunting/HuntingCharacterHooks.h"
#include "hunting/HuntingPlayerHooks.h"
#include "hunting/LocationDamage.h"
#include "hunting/ToolBelt.h"
#include "levels/LevelCharacter.h"
#include "levels/LevelPlayerHooks.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/kit/Animator.h"
#include "platform/kit/BodyAnimator.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/GunModels.h"
#include "platform/kit/GunMotion.h"
#include "platform/kit/MinimapMarker.h"
#include "platform/kit/NavigationAgent.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/DesktopSettings.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/GameContent.h"
#include "scenes/GameSounds.h"
#include "scenes/GunLook.h"

namespace scenes {
namespace {

// Factors for HitBox(): a hit of 20 counts 60 on the head, 20 on the torso, which passes 1.0, and
// 12 on a limb.
constexpr float kHeadMultiplier = 3.0F;
constexpr float kLimbMultiplier = 0.6F;
// The walking capsule of a character of size 1.
constexpr float kWalkerRadius = 0.4F;
// Multiplied by Size(): a monster's capsule is 2.07 high with radius 0.46, a friendly's 1.44 high
// with radius 0.32.
constexpr float kWalkerHeight = 1.8F;

// Friendlies stand a head shorter than the monsters.
float Size(bool friendly) { return friendly ? 0.8F : 1.15F; }

const glm::vec4 kMonsterSkin{0.22F, 0.42F, 0.16F, 1.0F};
const glm::vec4 kMonsterHorn{0.9F, 0.85F, 0.7F, 1.0F};
const glm::vec4 kFriendlyShirt{0.2F, 0.35F, 0.8F, 1.0F};
const glm::vec4 kFriendlySkin{0.93F, 0.76F, 0.6F, 1.0F};

// The static is made on the first call and kept for the rest of the run, so all heads share one
// clip.
std::shared_ptr<const platform::AudioClip> HeadShotClip() {
  static const auto clip = platform::AudioClip::Named(GameSounds::kHeadShot, 0.8F);
  return clip;
}

// `root` may itself be a part: the hat and the horns are made under the head, and `local` is then
// measured from the head.
platform::GameObject& Part(platform::GameObject& root, const char* name, const glm::vec3& local) {
  platform::GameObject& part = *platform::GameObject::Create(name, &root);
  // The parts are what walks into triggers, so they carry the character's tag.
  part.SetTag(root.tag());
  part.transform().SetLocalPosition(local);
  return part;
}

void Paint(platform::GameObject& object, std::shared_ptr<const platform::Mesh> mesh, const glm::vec4& color) {
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.color = color;
}

// Links the part to the agent, the same one for all parts of a character. The box is returned so
// that the head can add its own settings.
game::LocationDamage& HitBox(platform::GameObject& part, platform::NpcAgent& agent, float multiplier) {
  auto& box = part.AddComponent<game::LocationDamage>();
  box.AIComponent = &agent;
  box.damageMultiplier = multiplier;
  return box;
}

// `at` is the middle of the limb: a leg at 0.45 with length 0.9 reaches from the ground up to 0.9,
// before scaling. Radius and length go to both the collider and the mesh, so the shape that is hit
// matches the one that is drawn.
platform::GameObject& Limb(platform::GameObject& root, platform::NpcAgent& agent, const char* name, const glm::vec3& at,
                           float radius, float length, const glm::vec4& color) {
  platform::GameObject& limb = Part(root, name, at);
  auto& collider = limb.AddComponent<platform::CapsuleCollider>();
  collider.radius = radius;
  collider.height = length;
  Paint(limb, platform::Mesh::Capsule(radius, length, 8), color);
  HitBox(limb, agent, kLimbMultiplier);
  return limb;
}

void Body(platform::GameObject& root, platform::NpcAgent& agent, bool friendly) {
  const float s = Size(friendly);
  const glm::vec4 skin = friendly ? kFriendlySkin : kMonsterSkin;
  const glm::vec4 body = friendly ? kFriendlyShirt : kMonsterSkin;

  // At size 1, a centre of 1.3 and a height of 0.9 put the torso between 0.85 and 1.75, so its
  // underside lies at the hips joint set below.
  platform::GameObject& torso = Part(root, "Torso", {0.0F, 1.3F * s, 0.0F});
  torso.AddComponent<platform::BoxCollider>().size = glm::vec3(0.8F, 0.9F, 0.5F) * s;
  Paint(torso, platform::Mesh::Box(glm::vec3(0.8F, 0.9F, 0.5F) * s), body);
  HitBox(torso, agent, 1.0F);

  platform::GameObject& head = Part(root, "Head", {0.0F, 2.05F * s, 0.0F});
  // A radius of 0.28 around 2.05 puts the underside of the head at 1.77, the height of the neck
  // joint below. Change one and the other has to follow.
  head.AddComponent<platform::SphereCollider>().radius = 0.28F * s;
  Paint(head, platform::Mesh::Sphere(0.28F * s, 10), skin);
  auto& headBox = HitBox(head, agent, kHeadMultiplier);
  headBox.isHead = true;
  headBox.headShot = HeadShotClip();
  headBox.sloMoKillChance = 0.25F;
  // Hat and horns are painted only, with no collider or hit box, so they add nothing to the area
  // that can be hit. As children of the head they move with it and need no joint of their own.
  if (friendly) {
    platform::GameObject& hat = Part(head, "Hat", {0.0F, 0.25F * s, 0.0F});
    Paint(hat, platform::Mesh::Cylinder(0.35F * s, 0.1F * s), {0.5F, 0.3F, 0.1F, 1.0F});
  } else {
    for (const float side : {-1.0F, 1.0F}) {
      // `side` mirrors the offset: at the monster size of 1.15 the horns sit at x -0.207 and 0.207
      // from the head's centre.
      platform::GameObject& horn = Part(head, side < 0 ? "HornLeft" : "HornRight", {0.18F * side * s, 0.15F * s, 0.0F});
      Paint(horn, platform::Mesh::Cone(0.07F * s, 0.35F * s, 6), kMonsterHorn);
    }
  }
  // Arms take the skin colour and legs the body colour. That shows on friendlies only, since a
  // monster uses one colour for both.
  platform::GameObject& leftArm = Limb(root, agent, "LeftArm", glm::vec3(-0.55F, 1.3F, 0.0F) * s, 0.13F * s, 0.9F * s, skin);
  platform::GameObject& rightArm = Limb(root, agent, "RightArm", glm::vec3(0.55F, 1.3F, 0.0F) * s, 0.13F * s, 0.9F * s, skin);
  platform::GameObject& leftLeg = Limb(root, agent, "LeftLeg", glm::vec3(-0.22F, 0.45F, 0.0F) * s, 0.16F * s, 0.9F * s, body);
  platform::GameObject& rightLeg = Limb(root, agent, "RightLeg", glm::vec3(0.22F, 0.45F, 0.0F) * s, 0.16F * s, 0.9F * s, body);

  root.AddComponent<platform::BlobShadow>().radius = 0.6F * s;

  // Joints: shoulders and hips at the limbs' tops, the neck under the head.
  auto& animator = root.AddComponent<platform::BodyAnimator>();
  animator.hips = glm::vec3(0.0F, 0.85F, 0.0F) * s;
  animator.AddPart(platform::BodyPart::Torso, torso.transform(), animator.hips);
  animator.AddPart(platform::BodyPart::Head, head.transform(), glm::vec3(0.0F, 1.77F, 0.0F) * s);
  // The arm's top is at 1.3 + 0.45 = 1.75, so a pivot at 1.72 sits just inside it; the legs
  // likewise end at 0.9 and turn at 0.88. These figures depend on the limb positions and lengths
  // above.
  animator.AddPart(platform::BodyPart::LeftArm, leftArm.transform(), glm::vec3(-0.55F, 1.72F, 0.0F) * s);
  animator.AddPart(platform::BodyPart::RightArm, rightArm.transform(), glm::vec3(0.55F, 1.72F, 0.0F) * s);
  animator.AddPart(platform::BodyPart::LeftLeg, leftLeg.transform(), glm::vec3(-0.22F, 0.88F, 0.0F) * s);
  animator.AddPart(platform::BodyPart::RightLeg, rightLeg.transform(), glm::vec3(0.22F, 0.88F, 0.0F) * s);
}

}  // namespace

// Builds one character under `wave` and returns its agent. The order matters in two places: the
// root gets its tag before Body() runs, because each part copies it, and the agent exists by then,
// because the hit boxes refer to it.
platform::NpcAgent& CharacterBuilder::Character(platform::GameObject& wave, const std::string& name,
                                                const glm::vec3& at, const CharacterRecipe& recipe) {
  platform::GameObject& root = *platform::GameObject::Create(name, &wave);
  root.SetTag("NPC");
  root.transform().SetPosition(at);
  auto& body = root.AddComponent<platform::Rigidbody>();
  // Kinematic and without gravity, so the physics step neither pushes the body nor makes it fall;
  // other components have to move it.
  body.isKinematic = true;
  body.useGravity = false;
  auto& health = root.AddComponent<platform::CharacterHealth>();
  health.hitPoints = recipe.hitPoints;
  // Equal to the starting points, so a character begins at full health.
  health.maximumHitPoints = recipe.hitPoints;
  health.hurtSound = GameSounds::Clip(recipe.friendly ? GameSounds::kFriendlyHurt : GameSounds::kMonsterHurt);
  health.deathSound = GameSounds::Clip(GameSounds::kKill);
  auto hooks = std::make_unique<game::LevelCharacter>();
  hooks->isFriendly = recipe.friendly;
  hooks->characterNumber = recipe.characterNumber;
  // Ownership passes to the health component and `hooks` is null afterwards, so its fields have to
  // be filled in before this line.
  health.SetHooks(std::move(hooks));
  // Its walking capsule: stopped by the map, not by the other characters, who steer round each other.
  auto& capsule = root.AddComponent<platform::CharacterController>();
  capsule.radius = kWalkerRadius * Size(recipe.friendly);
  capsule.height = kWalkerHeight * Size(recipe.friendly);
  capsule.bodiesBlock = false;
  root.AddComponent<platform::NavigationAgent>().speed = recipe.walkSpeed;
  root.AddComponent<platform::Animator>();
  auto& marker = root.AddComponent<platform::MinimapMarker>();
  // Added switched off, so the marker has to be enabled before it can show.
  marker.SetEnabled(false);
  // Monsters keep the marker's default colour.
  if (recipe.friendly) marker.color = {0.3F, 0.5F, 1.0F, 1.0F};
  auto& agent = root.AddComponent<platform::NpcAgent>();
  // The navigation agent above got the same walking speed, so a change here belongs there too.
  // Running is twice as fast: 2.0 gives 4.0.
  agent.walkSpeed = recipe.walkSpeed;
  agent.speedAmt = recipe.walkSpeed;
  agent.runSpeed = recipe.walkSpeed * 2.0F;
  agent.attackDamage = recipe.attackDamage;
  // Only monsters may attack, and only they get the roar and attack clips below.
  agent.canAttack = !recipe.friendly;
  if (!recipe.friendly) {
    agent.roarSound = GameSounds::Clip(GameSounds::kMonsterRoar);
    agent.attackSound = GameSounds::Clip(GameSounds::kMonsterAttack);
  }
  // Friendlies with an even number stand watch: 0, 2 and 4 do, 1 and 3 do not. A recipe that
  // leaves the number at its default of 0 counts as even.
  agent.standWatch = recipe.friendly && recipe.characterNumber % 2 == 0;
  agent.AddHooks(std::make_unique<game::HuntingCharacterHooks>());
  Body(root, agent, recipe.friendly);
  return agent;
}

platform::GameObject& CharacterBuilder::Player(const std::vector<GunData>& guns) {
  platform::GameObject& player = *platform::GameObject::Create("Player");
  player.SetTag("Player");
  auto& body = player.AddComponent<platform::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  auto& capsule = player.AddComponent<platform::CapsuleCollider>();
  capsule.radius = 0.4F;
  capsule.height = 1.8F;
  // Half the height, so the capsule stands on the player's origin and reaches from 0 to 1.8.
  capsule.center = {0.0F, 0.9F, 0.0F};
  // The player's own shots and looks pass through the player.
  capsule.layer = platform::Collider::kIgnoreRaycastLayer;
  player.AddComponent<platform::CharacterController>();
  auto& controller = player.AddComponent<platform::PlayerController>();
  controller.AddHooks(std::make_unique<game::LevelPlayerHooks>());
  controller.AddHooks(std::make_unique<game::HuntingPlayerHooks>());
  player.AddComponent<game::ToolBelt>();
  controller.footstepSound = GameSounds::Clip(GameSounds::kFootstep);
  controller.hurtSound = GameSounds::Clip(GameSounds::kPlayerHurt);
  // Read once while the player is built; a setting changed later does not reach the controller
  // through this line.
  controller.fieldOfView = static_cast<float>(platform::DesktopSettings::Load().fieldOfView);

  platform::GameObject& view = *platform::GameObject::Create("MainCamera", &player);
  view.SetTag("MainCamera");
  // Eye height, 0.2 below the top of the capsule.
  view.transform().SetLocalPosition({0.0F, 1.6F, 0.0F});
  view.AddComponent<platform::Camera>();
  // The gun and its rack on their own object, so putting the gun away leaves the view drawn.
  platform::GameObject& weapons = *platform::GameObject::Create("WeaponController", &view);
  auto& rack = weapons.AddComponent<platform::WeaponRack>();
  for (const GunData& gun : guns) {
    platform::Weapon weapon;
    weapon.name = gun.name;
    weapon.damage = gun.damage;
    weapon.range = gun.range;
    weapon.fireRate = gun.fireRate;
    weapon.magazineSize = gun.magazine;
    weapon.reserveMax = gun.reserve;
    weapon.reloadTime = gun.reload;
    // The gun starts with a full magazine and a full reserve: a magazine of 8 and a reserve of 40
    // give 48 rounds at the start.
    weapon.ammoInMagazine = gun.magazine;
    weapon.reserveAmmo = gun.reserve;
    weapon.fireSound = GameSounds::Clip(GameSounds::ShotName(gun.name));
    weapon.emptySound = GameSounds::Clip(GameSounds::kEmptyClick);
    weapon.reloadSound = GameSounds::Clip(GameSounds::kReload);
    rack.AddWeapon(weapon);
  }
  // The first gun is the one in hand.
  rack.currentWeapon = rack.weapons.size() > 1 ? 1 : 0;

  platform::GameObject& model = *platform::GameObject::Create("Gun", &weapons);
  // Measured from the weapon object, which sits at the camera's own position, so this offset
  // places the gun within the view.
  model.transform().SetLocalPosition({0.22F, -0.2F, 0.42F});
  model.AddComponent<platform::GunMotion>();
  // A model per gun carried, in slot order; the one in hand shows.
  platform::GameObject& models = *platform::GameObject::Create("Models", &model);
  // Walks the same list as the rack loop above, so models and weapons are made in the same order.
  // Keep the two loops alike.
  for (const GunData& gun : guns) {
    GunLook(gun).BuildModel(*platform::GameObject::Create(gun.name, &models));
  }
  models.AddComponent<platform::GunModels>();
  platform::GameObject& muzzle = *platform::GameObject::Create("MuzzleFlash", &model);
  // Placed at the muzzle of the first gun. The check for an empty list is needed because front()
  // on an empty vector is undefined; 0.35 stands in then.
  muzzle.transform().SetLocalPosition({0.0F, 0.015F, guns.empty() ? 0.35F : GunLook(guns.front()).muzzle()});
  auto& flash = muzzle.AddComponent<platform::ParticleSystem>();
  flash.startColor = {1.0F, 0.75F, 0.3F, 1.0F};
  flash.duration = 0.08F;
  return player;
}

}  // namespace scenes
