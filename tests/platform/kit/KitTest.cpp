/*
 * Drives the player, monster, health, weapon rack and gun motion components in a small live scene,
 * then checks the state they leave behind. Many tests build a Kit, which joins an armed player to
 * a test engine and a physics world, and then place targets or monsters in front of the player,
 * along +z. Hooks and receivers defined here count what the components report; the player or
 * monster owns the hooks, and the test reads them through a raw pointer taken before the move.
 * Frames pass through Tick and seconds through Advance, so a reload, a draw or a destruction shows
 * up after the test has moved time on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/kit/Animator.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/GunMotion.h"
#include "platform/kit/IHitReceiver.h"
#include "platform/kit/IPickup.h"
#include "platform/kit/LookInput.h"
#include "platform/kit/NavigationAgent.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/NpcAgentHooks.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Sprite.h"
#include "support/ArmedPlayer.h"
#include "support/TestEngine.h"

namespace {

// Reads dead() at the time of the call, so a blow counts as a death if the health has already been
// updated by then. deathsSeen would climb with each further report about a dead body; it stays at
// 1 when blows after death are not reported.
class CountingHooks : public platform::CharacterHealthHooks {
 public:
  int damages = 0;
  int deathsSeen = 0;
  void AfterDamage(platform::CharacterHealth& health) override {
    ++damages;
    if (health.dead()) ++deathsSeen;
  }
};

class PlayerHooks : public platform::PlayerControllerHooks {
 public:
  int crosshairChanges = 0;
  int deaths = 0;
  // Starts below zero, so a hit reported at 0 hit points still differs from no report.
  float lastBefore = -1.0F;
  platform::NpcAgent* lastAttacker = nullptr;
  void OnCrosshairChanged(platform::PlayerController& /*player*/) override { ++crosshairChanges; }
  void OnDamaged(platform::PlayerController& /*player*/, platform::NpcAgent* attacker, float before) override {
    lastAttacker = attacker;
    lastBefore = before;
  }
  void OnDeath(platform::PlayerController& /*player*/) override { ++deaths; }
};

// As a component it can sit on a target's object; as an IHitReceiver it can be handed the shot.
class Receiver : public platform::Component, public platform::IHitReceiver {
 public:
  bool alive = true;
  int hits = 0;
  glm::vec3 from{0.0F};
  bool AcceptsPlayerShot() const override { return alive; }
  // Counts without looking at alive, so an unchanged count shows that the caller asked
  // AcceptsPlayerShot first.
  void ApplyDamage(float /*damage*/, const glm::vec3& /*dir*/, const glm::vec3& attackerPos, platform::Transform*,
                   bool /*isPlayer*/, bool /*isExplosion*/) override {
    ++hits;
    from = attackerPos;
  }
};

class Pickup : public platform::Component, public platform::IPickup {
 public:
  platform::GameObject* user = nullptr;
  void PickUpItem(platform::GameObject& by) override { user = &by; }
};

// The pointers own nothing: hooks belongs to the player and dangles if a test replaces it with
// SetHooks. Members are destroyed in reverse order, physics before the engine in t, which is why
// the destructor must unregister physics itself.
struct Kit {
  testsupport::TestEngine t;
  platform::PhysicsWorld physics;
  platform::PlayerController* player = nullptr;
  platform::WeaponRack* rack = nullptr;
  PlayerHooks* hooks = nullptr;

  Kit() {
    t.engine.AddSubsystem(physics);
    // The numbers are chosen for the rack's arithmetic. A rate of 2 leaves half a second between
    // shots, and a reserve of 4 fills the magazine of 3 once with 1 left over.
    platform::Weapon gun;
    gun.damage = 20.0F;
    gun.range = 50.0F;
    gun.fireRate = 2.0F;
    gun.magazineSize = 3;
    gun.ammoInMagazine = 3;
    gun.reserveAmmo = 4;
    gun.reloadTime = 1.0F;
    const testsupport::ArmedPlayer armed = testsupport::MakeArmedPlayer(gun);
    player = armed.player;
    rack = armed.rack;
    // The address is taken before the move, since owned is null afterwards.
    auto owned = std::make_unique<PlayerHooks>();
    hooks = owned.get();
    player->SetHooks(std::move(owned));
    t.Tick(1);
  }
  // Input is static and outlives the fixture, so a key left down would reach the next test.
  ~Kit() {
    platform::Input::Reset();
    t.engine.RemoveSubsystem(physics);
  }
  // The engine refers to this very physics member; a copy would try to remove one that was never
  // added.
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  // The box is one metre wide around the given point: a target at z 10 shows its near face at 9.5.
  platform::GameObject& Target(const char* name, const glm::vec3& at) {
    platform::GameObject& object = *platform::GameObject::Create(name);
    object.transform().SetPosition(at);
    object.AddComponent<platform::BoxCollider>().size = glm::vec3(1.0F);
    return object;
  }

  // Returns the health, through which tests reach the agent. NpcAgent is added last, so the other
  // components are in place when its behaviour begins.
  platform::CharacterHealth& Monster(const glm::vec3& at) {
    platform::GameObject& object = *platform::GameObject::Create("Monster");
    object.transform().SetPosition(at);
    auto& health = object.AddComponent<platform::CharacterHealth>();
    object.AddComponent<platform::NavigationAgent>();
    object.AddComponent<platform::Animator>();
    auto& agent = object.AddComponent<platform::NpcAgent>();
    agent.standWatch = true;
    agent.player = player;
    agent.Spawn();  // its behaviour began on being added, before it was told to stand
    return health;
  }
};

// A second set of player hooks beside the fixture's: it counts and names a reticle.
class ReticleHooks : public platform::PlayerControllerHooks {
 public:
  int damages = 0;
  int triggers = 0;
  // Differs from "PickUpHand", which the player shows over a pickup when only the fixture's hooks
  // are there, so this name proves the hook's choice was used.
  std::shared_ptr<const platform::Sprite> reticle = std::make_shared<platform::Sprite>("ToolHand");
  void OnDamaged(platform::PlayerController& /*player*/, platform::NpcAgent* /*attacker*/, float /*before*/) override {
    ++damages;
  }
  void OnTriggerEnter(platform::PlayerController& /*player*/, platform::Collider& /*other*/) override { ++triggers; }
  std::shared_ptr<const platform::Sprite> PickupReticleFor(platform::GameObject& /*usable*/) override { return reticle; }
};

// Keeps the last collider as well as a count, so a test can tell that the very collider passed in
// arrived.
class TriggerCounter : public platform::NpcAgentHooks {
 public:
  platform::Collider* last = nullptr;
  int entered = 0;
  void OnTriggerEnter(platform::NpcAgent& /*agent*/, platform::Collider& other) override {
    last = &other;
    ++entered;
  }
};

// The fixture's hooks come first but do not override PickupReticleFor, so the choice falls to the
// second set.
TEST(PlayerController, SeveralHooksEachHearTheMomentsAndTheFirstReticleChosenWins) {
  Kit k;
  auto owned = std::make_unique<ReticleHooks>();
  ReticleHooks* second = owned.get();
  k.player->AddHooks(std::move(owned));
  EXPECT_EQ(k.player->hooksAs<ReticleHooks>(), second);
  // Finding the first set again shows that AddHooks adds to the hooks and does not replace them.
  EXPECT_EQ(k.player->hooksAs<PlayerHooks>(), k.hooks);
  k.player->ApplyDamage(5.0F);
  EXPECT_FLOAT_EQ(k.hooks->lastBefore, 100.0F);
  EXPECT_EQ(second->damages, 1);
  // The event is sent by hand, so the trigger can stand 20 metres away and nothing has to overlap.
  platform::Collider& touched = k.Target("Trigger", {0, 0, 20}).AddComponent<platform::BoxCollider>();
  k.player->OnTriggerEnter(touched);
  EXPECT_EQ(second->triggers, 1);
  platform::GameObject& item = k.Target("Item", {0, 1.6F, 2});
  item.SetTag("Usable");
  k.t.Tick(2);
  ASSERT_TRUE(k.player->reticle());
  EXPECT_EQ(k.player->reticle()->name(), "ToolHand");
}

// The window asks for the player every frame; the answer is the search's, without the search
// while there is one player.
TEST(PlayerController, LoadedIsWhatASearchOfTheLoadedComponentsFinds) {
  struct Case {
    const char* what;
    int players;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they reach
    // the players through the argument.
    void (*change)(std::vector<platform::PlayerController*>& made);
    int found;  // index into the players made, -1 for none
  };
  const Case cases[] = {
      {"no player", 0, [](std::vector<platform::PlayerController*>&) {}, -1},
      {"one player", 1, [](std::vector<platform::PlayerController*>&) {}, 0},
      {"a disabled player still counts", 1, [](std::vector<platform::PlayerController*>& made) { made[0]->SetEnabled(false); }, 0},
      {"a player on an inactive object does not",
       1, [](std::vector<platform::PlayerController*>& made) { made[0]->gameObject().SetActive(false); }, -1},
      {"a player being destroyed does not",
       1, [](std::vector<platform::PlayerController*>& made) { platform::Object::Destroy(made[0]); }, -1},
      {"of two, the first made", 2, [](std::vector<platform::PlayerController*>&) {}, 0},
      {"of two, the second when the first is away",
       2, [](std::vector<platform::PlayerController*>& made) { made[0]->gameObject().SetActive(false); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh engine for each case keeps one case's players out of the next one's search.
    testsupport::TestEngine t;
    std::vector<platform::PlayerController*> made;
    for (int i = 0; i < c.players; ++i) {
      made.push_back(&platform::GameObject::Create("Player" + std::to_string(i))->AddComponent<platform::PlayerController>());
    }
    // No frame runs after the change. A player passed to Destroy is still waiting for the end of
    // the frame, yet it must already be left out.
    c.change(made);
    // The sign is tested before the cast, because -1 as a size_t would index far outside the
    // vector.
    EXPECT_EQ(platform::PlayerController::Loaded(), c.found < 0 ? nullptr : made[static_cast<std::size_t>(c.found)]);
    EXPECT_EQ(platform::PlayerController::Loaded(), platform::Object::FindObjectOfType<platform::PlayerController>());
  }
}

TEST(PlayerController, LoadedForgetsAPlayerOnceItsObjectIsDestroyed) {
  testsupport::TestEngine t;
  platform::GameObject& first = *platform::GameObject::Create("First");
  first.AddComponent<platform::PlayerController>();
  platform::GameObject::Destroy(&first);
  // Destruction takes effect at the end of a frame. After it, Loaded must neither keep the old
  // address nor miss the player made next.
  t.Tick();
  EXPECT_EQ(platform::PlayerController::Loaded(), nullptr);
  auto& second = platform::GameObject::Create("Second")->AddComponent<platform::PlayerController>();
  EXPECT_EQ(platform::PlayerController::Loaded(), &second);
}

TEST(NpcAgent, WhatItsBodyEntersGoesToEachOfItsHooks) {
  Kit k;
  platform::NpcAgent& agent = *k.Monster({0, 0, 30}).agent();
  auto first = std::make_unique<TriggerCounter>();
  auto second = std::make_unique<TriggerCounter>();
  TriggerCounter* a = first.get();
  TriggerCounter* b = second.get();
  agent.AddHooks(std::move(first));
  agent.AddHooks(std::move(second));
  platform::Collider& touched = k.Target("Trigger", {0, 0, 20}).AddComponent<platform::BoxCollider>();
  agent.OnTriggerEnter(touched);
  EXPECT_EQ(a->entered, 1);
  EXPECT_EQ(b->entered, 1);
  EXPECT_EQ(b->last, &touched);
  // With two hooks of one type, the lookup gives the one added first.
  EXPECT_EQ(agent.hooksAs<TriggerCounter>(), a);
}

TEST(CharacterHealth, SeveralHooksEachHearADamage) {
  Kit k;
  platform::CharacterHealth& monster = k.Monster({0, 0, 30});
  auto first = std::make_unique<CountingHooks>();
  auto second = std::make_unique<CountingHooks>();
  CountingHooks* a = first.get();
  CountingHooks* b = second.get();
  monster.AddHooks(std::move(first));
  monster.AddHooks(std::move(second));
  monster.ApplyDamage(10.0F, {0, 0, 1}, {}, nullptr, true, false);
  EXPECT_EQ(a->damages, 1);
  EXPECT_EQ(b->damages, 1);
  // The new hooks are allocated while the old ones still exist, so their addresses cannot
  // coincide. From here on, a may point to a destroyed object and is compared, never followed.
  monster.SetHooks(std::make_unique<CountingHooks>());
  EXPECT_NE(monster.hooksAs<CountingHooks>(), a);
}

TEST(CharacterHealth, DeathComesOnceDisablesTheAgentAndTheBodyStays) {
  Kit k;
  platform::CharacterHealth& monster = k.Monster({0, 0, 30});
  auto hooks = std::make_unique<CountingHooks>();
  CountingHooks* seen = hooks.get();
  monster.SetHooks(std::move(hooks));
  monster.ApplyDamage(60.0F, {0, 0, 1}, {}, nullptr, true, false);
  EXPECT_FLOAT_EQ(monster.hitPoints, 40.0F);
  // From 40 hit points this blow kills. The next one finds a dead body and must change nothing:
  // two damages and one death in total.
  monster.ApplyDamage(60.0F, {0, 0, 1}, {}, nullptr, true, false);
  monster.ApplyDamage(60.0F, {0, 0, 1}, {}, nullptr, true, false);
  EXPECT_EQ(seen->damages, 2);
  EXPECT_EQ(seen->deathsSeen, 1);
  EXPECT_EQ(monster.deathCount(), 1);
  EXPECT_FALSE(monster.agent()->enabled());
  EXPECT_EQ(monster.GetComponent<platform::Animator>()->GetInteger("AnimState"), 5);
  k.t.Advance(5.0F);
  EXPECT_FALSE(monster.gameObject().IsBeingDestroyed());
  // Lying down: its up now points sideways.
  EXPECT_LT(monster.transform().up().y, 0.1F);
}

TEST(PlayerController, DamageReportsAttackerAndHitPointsBeforeAndDeathOnce) {
  Kit k;
  platform::CharacterHealth& monster = k.Monster({0, 0, 30});
  k.player->ApplyDamage(30.0F, monster.agent(), true);
  EXPECT_EQ(k.hooks->lastAttacker, monster.agent());
  EXPECT_FLOAT_EQ(k.hooks->lastBefore, 100.0F);
  // The blow of 30 while invulnerable leaves the 70 from before. Of the two blows of 100 that
  // follow, the first kills and the second must not report another death.
  k.player->invulnerable = true;
  k.player->ApplyDamage(30.0F);
  EXPECT_FLOAT_EQ(k.player->hitPoints, 70.0F);
  k.player->invulnerable = false;
  k.player->ApplyDamage(100.0F);
  k.player->ApplyDamage(100.0F);
  EXPECT_EQ(k.hooks->deaths, 1);
}

TEST(NpcAgent, HuntsAVisiblePlayerAndAttacksInReach) {
  Kit k;
  platform::CharacterHealth& monster = k.Monster({0, 0, 10});
  platform::NpcAgent& agent = *monster.agent();
  agent.huntPlayer = true;
  k.t.Advance(5.0F);
  // The monster starts 10 metres off; half a metre of slack allows for where it stops to attack.
  EXPECT_LT(glm::length(monster.transform().position() - k.player->transform().position()), agent.attackRange + 0.5F);
  EXPECT_LT(k.player->hitPoints, 100.0F);
  EXPECT_EQ(k.hooks->lastAttacker, &agent);
}

TEST(NpcAgent, NeitherSeesNorHearsAnInvisiblePlayerAndIgnoresHimWhileHidden) {
  Kit k;
  platform::CharacterHealth& monster = k.Monster({0, 0, 5});
  platform::NpcAgent& agent = *monster.agent();
  monster.transform().LookAt({0, 0, 0});
  // Shows that the monster can see and hear the player from here, so the refusals below come from
  // invisible and not from distance or facing.
  EXPECT_TRUE(agent.CanSeePlayer());
  EXPECT_TRUE(agent.CanHearPlayer());
  k.player->invisible = true;
  EXPECT_FALSE(agent.CanSeePlayer());
  EXPECT_FALSE(agent.CanHearPlayer());
  k.player->invisible = false;
  // The player is visible again, so hiding alone must now keep the monster from hunting or hurting
  // him.
  agent.hideFromPlayer = true;
  k.t.Advance(3.0F);
  EXPECT_FALSE(agent.huntPlayer);
  EXPECT_FLOAT_EQ(k.player->hitPoints, 100.0F);
}

TEST(WeaponRack, MagazineReserveAndReloadArithmetic) {
  Kit k;
  EXPECT_TRUE(k.rack->Fire());
  EXPECT_FALSE(k.rack->Fire());  // the fire rate allows two a second
  k.t.Advance(0.6F);
  EXPECT_TRUE(k.rack->Fire());
  k.t.Advance(0.6F);
  EXPECT_TRUE(k.rack->Fire());
  EXPECT_EQ(k.rack->current().ammoInMagazine, 0);
  // The last round starts the reload by itself; nothing here calls Reload. After its one second, 3
  // rounds move from the reserve of 4 to the magazine and 1 remains.
  EXPECT_TRUE(k.rack->reloading());
  k.t.Advance(1.1F);
  EXPECT_EQ(k.rack->current().ammoInMagazine, 3);
  EXPECT_EQ(k.rack->current().reserveAmmo, 1);
}

TEST(WeaponRack, SlotZeroIsTheEmptyHandAndSelectingTakesADrawTime) {
  Kit k;
  k.rack->StartSelect(0);
  EXPECT_TRUE(k.rack->switching());
  // The old slot stays current until the draw time has passed, so switching() and currentWeapon
  // must be read together.
  EXPECT_EQ(k.rack->currentWeapon, 1);
  k.t.Advance(0.35F);
  EXPECT_EQ(k.rack->currentWeapon, 0);
  EXPECT_FALSE(k.rack->Fire());
  k.rack->StartSelect(9);
  EXPECT_TRUE(k.t.log.Contains("no weapon in slot 9"));
}

TEST(WeaponRack, ShotReachesTheStruckHitReceiverOnlyWhileItAcceptsIt) {
  Kit k;
  platform::GameObject& target = k.Target("Target", {0, 1.6F, 10});
  auto& receiver = target.AddComponent<Receiver>();
  k.t.Tick(1);
  ASSERT_TRUE(k.rack->Fire());
  EXPECT_EQ(receiver.hits, 1);
  EXPECT_NEAR(receiver.from.y, 1.6F, 1e-4F);
  receiver.alive = false;
  // Waits out the half second between shots; sooner, Fire would return false and the test would
  // stop at the assertion instead of testing the receiver.
  k.t.Advance(0.6F);
  ASSERT_TRUE(k.rack->Fire());
  EXPECT_EQ(receiver.hits, 1);
}

// The parameter is true for a target with CharacterHealth and false for a plain object, which
// differ in the colour of the puff.
class WeaponRackImpacts : public testing::TestWithParam<bool> {};

TEST_P(WeaponRackImpacts, AHitLeavesAShortPuffWhereTheRayStruck) {
  Kit k;
  // Set 0.3 to the side, the box spans x from -0.2 to 0.8, so the ray still strikes it but away
  // from its middle. A puff placed by the object's position would fail.
  platform::GameObject& target = k.Target("Target", {0.3F, 1.6F, 10});
  if (GetParam()) target.AddComponent<platform::CharacterHealth>();
  k.t.Tick(1);
  ASSERT_TRUE(k.rack->Fire());
  ASSERT_TRUE(k.rack->lastShotHit());
  platform::GameObject* puff = k.t.engine.FindPath("Impact");
  ASSERT_NE(puff, nullptr);
  EXPECT_LT(glm::length(puff->transform().position() - k.rack->lastHit().point), 1e-4F);
  EXPECT_NEAR(puff->transform().position().z, 9.5F, 1e-3F);
  auto* particles = puff->GetComponent<platform::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_TRUE(particles->isPlaying());
  EXPECT_EQ(particles->startColor, GetParam() ? k.rack->bodyImpactColor : k.rack->impactColor);
  k.t.Advance(k.rack->impactSeconds + 0.1F);
  EXPECT_EQ(k.t.engine.FindPath("Impact"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(OnWhat, WeaponRackImpacts, testing::Bool());

TEST(WeaponRack, AMissLeavesNoPuff) {
  Kit k;
  // Fire returns true because a round left the gun; whether it struck something is told by
  // lastShotHit.
  ASSERT_TRUE(k.rack->Fire());
  EXPECT_FALSE(k.rack->lastShotHit());
  EXPECT_EQ(k.t.engine.FindPath("Impact"), nullptr);
}

TEST(GunMotion, AShotKicksTheGunBackThatSettlesAndAReloadDipsItForTheReloadTime) {
  Kit k;
  platform::GameObject& gun = *platform::GameObject::Create("Gun", &k.rack->gameObject());
  // Each check of the gun's position below is measured from this pose, in the space of the rack's
  // object.
  const glm::vec3 rest(0.25F, -0.2F, 0.5F);
  gun.transform().SetLocalPosition(rest);
  auto& motion = gun.AddComponent<platform::GunMotion>();
  k.t.Tick(1);
  ASSERT_TRUE(k.rack->Fire());
  k.t.Tick(1);
  // The kick must bring z below 0.45, while the muzzle tips upward.
  EXPECT_LT(gun.transform().localPosition().z, rest.z - 0.05F);
  EXPECT_GT(gun.transform().forward().y, 0.1F);
  k.t.Advance(0.4F);
  EXPECT_NEAR(gun.transform().localPosition().z, rest.z, 0.005F);

  k.rack->Reload();
  ASSERT_TRUE(k.rack->reloading());
  // Half of the one-second reload has passed, so progress is near 0.5 and the gun hangs at least
  // 0.15 below rest, under y -0.35.
  k.t.Advance(k.rack->current().reloadTime * 0.5F);
  EXPECT_NEAR(motion.reloadProgress(), 0.5F, 0.05F);
  EXPECT_LT(gun.transform().localPosition().y, rest.y - 0.15F);
  k.t.Advance(k.rack->current().reloadTime * 0.5F + 0.05F);
  EXPECT_FALSE(k.rack->reloading());
  EXPECT_NEAR(gun.transform().localPosition().y, rest.y, 1e-4F);
}

TEST(PlayerController, CrosshairShowsTheHandOverAUsableObjectAndUseSendsTheMessage) {
  Kit k;
  platform::GameObject& item = k.Target("Item", {0, 1.6F, 2});
  item.SetTag("Usable");
  auto& pickup = item.AddComponent<Pickup>();
  k.t.Tick(2);
  ASSERT_TRUE(k.player->reticle());
  EXPECT_EQ(k.player->reticle()->name(), "PickUpHand");
  EXPECT_GE(k.hooks->crosshairChanges, 1);
  platform::Input::Press(platform::KeyCode::E);
  k.t.Tick(1);
  // Released after one frame, so the key is not still held while the item is moved away.
  platform::Input::Release(platform::KeyCode::E);
  EXPECT_EQ(pickup.user, &k.player->gameObject());
  // At 20 metres the item is out of use range, so the plain crosshair must come back.
  item.transform().SetPosition({0, 1.6F, 20});
  k.t.Tick(2);
  EXPECT_EQ(k.player->reticle()->name(), "Crosshair");
}

TEST(PlayerController, LookTurnsThePlayerAndBulletTimeSlowsThenRestores) {
  Kit k;
  platform::LookInput::Add(90.0F, 10.0F);
  k.t.Tick(1);
  EXPECT_NEAR(k.player->yaw(), 90.0F, 1e-3F);
  // A yaw of 90 degrees turns the view from +z to +x.
  EXPECT_NEAR(k.player->transform().forward().x, 1.0F, 1e-3F);
  k.player->StartBulletTime(0.5F);
  EXPECT_LT(platform::Time::timeScale(), 1.0F);
  // Runs a little past the half second asked for, by which time the normal scale must be back.
  k.t.Advance(0.6F);
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0F);
}

TEST(PlayerController, WalksWithTheControllerItHasNowAndByItsTransformOnceThatIsGone) {
  // Nothing lies below: a controller falls under gravity, a bare transform stays up.
  Kit k;
  platform::Transform& body = k.player->transform();
  const float start = body.position().y;
  k.t.Tick(5);
  EXPECT_FLOAT_EQ(body.position().y, start);

  // Added after the player has already run for several frames, so a controller looked up once at
  // the start would be missed.
  auto& controller = k.player->gameObject().AddComponent<platform::CharacterController>();
  k.t.Tick(5);
  const float fallen = body.position().y;
  EXPECT_LT(fallen, start);

  // Gone at the end of the frame it is destroyed in; from the next one the transform moves.
  platform::Object::Destroy(&controller);
  k.t.Tick(1);
  const float left = body.position().y;
  EXPECT_LT(left, fallen);
  k.t.Tick(5);
  EXPECT_FLOAT_EQ(body.position().y, left);
  EXPECT_EQ(k.player->GetComponent<platform::CharacterController>(), nullptr);
}

}  // namespace
