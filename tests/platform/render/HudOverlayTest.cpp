/*
 * Runs a player, a gun and monsters through whole engine frames and reads back what the overlay
 * holds for the crosshair, the minimap, the hit marker and the direction of damage. The fixture
 * builds the world and keeps its physics registered with the engine for as long as it lives. A
 * test changes something through gameplay calls, lets at least one frame pass, and only then looks
 * at the overlay, which shows the state gathered by that frame.
 */
#include "platform/render/HudOverlay.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/kit/Animator.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/MinimapMarker.h"
#include "platform/kit/NavigationAgent.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "support/ArmedPlayer.h"
#include "support/TestEngine.h"

namespace {

using platform::GameObject;
using platform::HudOverlay;

// A player looking down +z with a one-shot gun, in a world with physics.
struct Hud {
  // Declared before the physics world and so destroyed after it. The engine would briefly outlive
  // a subsystem it still knew, which is why the destructor takes the physics out first.
  testsupport::TestEngine t;
  platform::PhysicsWorld physics;
  platform::PlayerController* player = nullptr;
  platform::Camera* view = nullptr;
  platform::WeaponRack* rack = nullptr;

  Hud() {
    t.engine.AddSubsystem(physics);
    platform::Weapon gun;
    gun.damage = 10.0F;
    gun.range = 50.0F;
    gun.fireRate = 2.0F;
    gun.magazineSize = 5;
    gun.ammoInMagazine = 5;
    const testsupport::ArmedPlayer armed = testsupport::MakeArmedPlayer(gun);
    player = armed.player;
    view = armed.view;
    rack = armed.rack;
    t.Tick(1);
  }
  ~Hud() {
    // Input is reached through static calls, so what one test leaves there would carry over into
    // the next one in the same process.
    platform::Input::Reset();
    t.engine.RemoveSubsystem(physics);
  }
  // A copy would never have registered its physics, yet its destructor would still remove it, and
  // its pointers would lead into the other fixture's world.
  Hud(const Hud&) = delete;
  Hud& operator=(const Hud&) = delete;

  const HudOverlay& overlay() const { return t.engine.hudOverlay(); }

  GameObject& Box(const char* name, const glm::vec3& at) {
    GameObject& object = *GameObject::Create(name);
    object.transform().SetPosition(at);
    object.AddComponent<platform::BoxCollider>().size = glm::vec3(2.0F);
    return object;
  }

  // The collider from Box gives shots something to strike. The agent is added last because its
  // behaviour starts at once, and by then the health, navigation and animator are already on the
  // object.
  platform::NpcAgent& Monster(const glm::vec3& at) {
    GameObject& object = Box("Monster", at);
    object.AddComponent<platform::CharacterHealth>();
    object.AddComponent<platform::NavigationAgent>();
    object.AddComponent<platform::Animator>();
    auto& agent = object.AddComponent<platform::NpcAgent>();
    agent.standWatch = true;
    agent.player = player;
    agent.Spawn();  // its behaviour began on being added, before it was told to stand
    return agent;
  }
};

// A body lying on the ground is no monster to hunt: its dot goes at its death and comes back if it lives again.
TEST(HudOverlay, ADeadCharacterLeavesTheMinimap) {
  Hud h;
  platform::NpcAgent& monster = h.Monster({0.0F, 0.0F, 6.0F});
  monster.gameObject().AddComponent<platform::MinimapMarker>();
  h.t.Tick(1);
  // Asserted before the damage, so that the empty list later shows a dot taken away and not one
  // that never appeared.
  ASSERT_EQ(h.overlay().mapDots.size(), 1U);
  auto* health = monster.GetComponent<platform::CharacterHealth>();
  health->ApplyDamage(1000.0F, {0.0F, 0.0F, 1.0F}, {}, nullptr, true, false);
  h.t.Tick(1);
  EXPECT_TRUE(h.overlay().mapDots.empty());
  health->Revive();
  h.t.Tick(1);
  EXPECT_EQ(h.overlay().mapDots.size(), 1U);
}

TEST(HudOverlay, TheActivePlayerAndTheEnabledMarkersFillEachFrame) {
  Hud h;
  GameObject& near = h.Box("Near", {3.0F, 0.0F, 4.0F});
  near.AddComponent<platform::MinimapMarker>().color = {0.0F, 1.0F, 0.0F, 1.0F};
  // The object stays active and only the marker is disabled, so the single dot expected below
  // depends on the state of the component itself.
  GameObject& off = h.Box("Off", {-3.0F, 0.0F, 4.0F});
  off.AddComponent<platform::MinimapMarker>().SetEnabled(false);
  h.t.Tick(1);
  ASSERT_TRUE(h.overlay().reticle.has_value());
  EXPECT_EQ(h.overlay().reticle->camera, h.view);
  ASSERT_TRUE(h.overlay().minimap.has_value());
  EXPECT_EQ(h.overlay().minimap->at, h.player->transform().position());
  ASSERT_EQ(h.overlay().mapDots.size(), 1U);
  EXPECT_EQ(h.overlay().mapDots[0].position, glm::vec3(3.0F, 0.0F, 4.0F));
  EXPECT_EQ(h.overlay().mapDots[0].color, glm::vec4(0.0F, 1.0F, 0.0F, 1.0F));

  // The crosshair is hidden while the player is still enabled, so the missing reticle is due to
  // this call alone. Disabling the player comes after, as the separate cause for the minimap
  // going.
  h.player->ShowCrosshair(false);
  h.t.Tick(1);
  EXPECT_FALSE(h.overlay().reticle.has_value());
  h.player->SetEnabled(false);
  h.t.Tick(1);
  EXPECT_FALSE(h.overlay().minimap.has_value());
  EXPECT_EQ(h.overlay().mapDots.size(), 1U);  // markers show whoever reads them
}

TEST(HudOverlay, TheHitMarkerShowsBrieflyForAShotThatStrikesACharacterOnly) {
  Hud h;
  // Ten units ahead along +z and within the gun's range of 50, so the shot has something to strike
  // that has no health component.
  GameObject& wall = h.Box("Wall", {0.0F, 1.6F, 10.0F});
  h.t.Tick(1);
  ASSERT_TRUE(h.rack->Fire());
  h.t.Tick(1);
  EXPECT_FALSE(h.overlay().hitMarker);

  // The monster takes the wall's place, so the two shots differ in what they strike and not in
  // where they go.
  platform::Object::Destroy(&wall);
  h.Monster({0.0F, 1.6F, 10.0F});
  // Fire has to succeed a second time, so this wait must outlast the gun's pause between shots. It
  // also gives the wall's destruction frames to finish in.
  h.t.Advance(0.6F);
  ASSERT_TRUE(h.rack->Fire());
  h.t.Tick(1);
  EXPECT_TRUE(h.overlay().hitMarker);
  h.t.Advance(0.1F);
  EXPECT_TRUE(h.overlay().hitMarker);
  // Brings the time since the marker was first seen to about 0.3 seconds. It was still there at
  // 0.1, so its life ends somewhere between the two.
  h.t.Advance(0.2F);
  EXPECT_FALSE(h.overlay().hitMarker);
}

TEST(HudOverlay, DamageShowsWhereItCameFromForASecond) {
  Hud h;
  platform::NpcAgent& right = h.Monster({10.0F, 0.0F, 0.0F});
  h.player->ApplyDamage(5.0F, &right);
  h.t.Tick(1);
  ASSERT_TRUE(h.overlay().damageFrom.has_value());
  // The player looks down +z and the attacker stands along +x, on the right hand. The angle is in
  // radians from the look direction and positive to the right: a quarter turn, about 1.571.
  EXPECT_NEAR(*h.overlay().damageFrom, std::numbers::pi_v<float> / 2.0F, 1e-3F);
  // Turning to face it brings the mark to straight ahead.
  h.player->SetLook(90.0F, 0.0F);
  h.t.Tick(1);
  ASSERT_TRUE(h.overlay().damageFrom.has_value());
  EXPECT_NEAR(*h.overlay().damageFrom, 0.0F, 1e-3F);
  // The old mark has to run out before the next damage is dealt, or a direction left from the
  // first blow could be taken for one given by the second.
  h.t.Advance(1.1F);
  EXPECT_FALSE(h.overlay().damageFrom.has_value());
  h.player->ApplyDamage(5.0F);  // no attacker: no direction to show
  h.t.Tick(1);
  EXPECT_FALSE(h.overlay().damageFrom.has_value());
}

}  // namespace
