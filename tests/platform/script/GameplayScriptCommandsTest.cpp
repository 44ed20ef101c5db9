/*
 * Runs gameplay commands as text through a ScriptConsole and checks what they do to a small live
 * scene. Opening the scene calls the fixture's builder, which makes a player with a camera and a
 * gun and a monster with two recording hit boxes, and keeps raw pointers to them. Execute then
 * takes one command line and returns whether it succeeded, advancing the engine through the tick
 * callback when a command needs time. Results are read back from the hit boxes, the player and the
 * input state.
 */
#include "platform/script/GameplayScriptCommands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/IHitReceiver.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/script/ScriptConsole.h"
#include "support/TestEngine.h"

namespace {

// A hit box that remembers how it was struck.
class Part : public platform::Component, public platform::IHitReceiver {
 public:
  // Adds up over the hits, while the other recorded fields keep just the latest one.
  float damage = 0.0F;
  bool isPlayer = false;
  bool isExplosion = false;
  glm::vec3 from{0.0F};
  bool headBox = false;
  bool AcceptsPlayerShot() const override { return true; }
  bool IsHead() const override { return headBox; }
  void ApplyDamage(float amount, const glm::vec3& /*dir*/, const glm::vec3& attackerPos, platform::Transform*,
                   bool byPlayer, bool explosion) override {
    damage += amount;
    isPlayer = byPlayer;
    isExplosion = explosion;
    from = attackerPos;
  }
};

// A player with a gun, a monster with a head and a torso straight ahead, and a console.
class GameplayCommands : public ::testing::Test {
 protected:
  // The console is built from t and out, so both must stay declared above it.
  GameplayCommands() : console(t.engine, [this](int frames) { t.Tick(frames); }, out) {
    t.engine.AddSubsystem(physics);
    t.engine.SetBuildList({{"Gamesscene", [this] { Build(); }}});
    t.engine.OpenScene(0);
    t.Tick(1);
  }
  // Input state is static and would leak into the next test. physics is declared after t and so is
  // destroyed first, which is why the engine has to let go of it here.
  ~GameplayCommands() override {
    platform::Input::Reset();
    t.engine.RemoveSubsystem(physics);
  }

  void Build() {
    platform::GameObject& object = *platform::GameObject::Create("Player");
    player = &object.AddComponent<platform::PlayerController>();
    platform::GameObject& view = *platform::GameObject::Create("MainCamera", &object);
    view.transform().SetLocalPosition({0.0F, 1.6F, 0.0F});
    view.AddComponent<platform::Camera>();
    platform::Weapon gun;
    gun.damage = 25.0F;
    gun.range = 100.0F;
    gun.fireRate = 4.0F;
    gun.magazineSize = 5;
    gun.ammoInMagazine = 5;
    auto& rack = view.AddComponent<platform::WeaponRack>();
    rack.currentWeapon = rack.AddWeapon(gun);
    platform::GameObject& monster = *platform::GameObject::Create("Monster");
    // Equal x and z put the monster at 45 degrees, the yaw the aim test expects.
    monster.transform().SetPosition({6.0F, 0.0F, 6.0F});
    monster.AddComponent<platform::CharacterHealth>();
    monster.AddComponent<platform::NpcAgent>().standWatch = true;
    for (const char* name : {"Head", "Torso"}) {
      platform::GameObject& part = *platform::GameObject::Create(name, &monster);
      // With boxes 0.5 high the head spans 1.75 to 2.25 and the torso 1.05 to 1.55, so they never
      // overlap and a hit belongs to one of them.
      part.transform().SetLocalPosition({0.0F, name[0] == 'H' ? 2.0F : 1.3F, 0.0F});
      part.AddComponent<platform::BoxCollider>().size = glm::vec3(0.5F);
      (name[0] == 'H' ? head : torso) = &part.AddComponent<Part>();
    }
    head->headBox = true;
  }

  testsupport::TestEngine t;
  platform::PhysicsWorld physics;
  std::ostringstream out;
  platform::ScriptConsole console;
  platform::PlayerController* player = nullptr;
  Part* head = nullptr;
  Part* torso = nullptr;
};

TEST_F(GameplayCommands, DamageGoesThroughTheChosenHitBoxAsThePlayersOrAnotherSource) {
  // With no part named the torso takes the hit, and the attacker's position is at the camera's
  // height, 1.6.
  ASSERT_TRUE(console.Execute("damage Monster 10"));
  EXPECT_FLOAT_EQ(torso->damage, 10.0F);
  EXPECT_TRUE(torso->isPlayer);
  EXPECT_NEAR(torso->from.y, 1.6F, 1e-4F);
  // The explosion word changes the source too: the hit no longer counts as the player's.
  ASSERT_TRUE(console.Execute("damage Monster 5 head explosion"));
  EXPECT_FLOAT_EQ(head->damage, 5.0F);
  EXPECT_FALSE(head->isPlayer);
  EXPECT_TRUE(head->isExplosion);
  ASSERT_TRUE(console.Execute("damage Player 30 attacker Monster"));
  EXPECT_TRUE(console.Execute("expect-hp Player 70"));
  EXPECT_FALSE(console.Execute("expect-hp Player 71"));
  ASSERT_TRUE(console.Execute("invulnerable on"));
  // Damage to an invulnerable player still succeeds as a command; the health just stays at 70.
  ASSERT_TRUE(console.Execute("damage Player 30"));
  EXPECT_TRUE(console.Execute("expect-hp Player 70"));
  EXPECT_FALSE(console.Execute("damage Nowhere 3"));
  EXPECT_FALSE(console.Execute("damage Monster lots"));
}

TEST_F(GameplayCommands, AimAndFireHitWhatTheViewIsTurnedTo) {
  ASSERT_TRUE(console.Execute("aim Monster/Head"));
  ASSERT_TRUE(console.Execute("fire 2"));
  // Two shots of 25 each.
  EXPECT_FLOAT_EQ(head->damage, 50.0F);
  EXPECT_FLOAT_EQ(torso->damage, 0.0F);
  EXPECT_NEAR(player->yaw(), 45.0F, 0.5F);
}

TEST_F(GameplayCommands, HoldWalksThePlayerForward) {
  ASSERT_TRUE(console.Execute("hold W 1"));
  // One second of walking covers walkSpeed units, give or take a frame's step, and the key is up
  // again afterwards.
  EXPECT_NEAR(player->transform().position().z, player->walkSpeed, 0.2F);
  EXPECT_FALSE(platform::Input::GetKey(platform::KeyCode::W));
  EXPECT_FALSE(console.Execute("hold Nokey 1"));
}

}  // namespace
