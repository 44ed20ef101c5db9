/*
 * Checks how traps are stocked, placed and sprung. A test builds a TrapRig, acts on the player or
 * on the first monster, lets the engine run for some frames or seconds, then reads hit points,
 * agent state and the two logs (messages and one-shot sounds). Most trap tests call OnTriggerEnter
 * by hand with a collider from Touching, while the body-parts test lets the physics step find the
 * overlap. Destruction is observed through a Ref taken beforehand, which turns false once its
 * object is gone.
 */
#include <gtest/gtest.h>

#include "hunting/DropTrap.h"
#include "hunting/ToolRig.h"
#include "hunting/TrapSetUp.h"
#include "hunting/pickupTrap.h"
#include "platform/core/Object.h"
#include "platform/kit/Animator.h"
#include "platform/kit/NavigationAgent.h"
#include "platform/physics/Rigidbody.h"

namespace {

using toolrig::ToolRig;

// Adds a DropTrap to the rig's player. Its prefab name has to match the "Trap" that ToolRig
// registers, and the tick gives the new component a frame before a test presses anything.
struct TrapRig : ToolRig {
  game::DropTrap* drop = nullptr;

  TrapRig() {
    drop = &player->gameObject().AddComponent<game::DropTrap>();
    drop->trapToSpawn = "Trap";
    t.Tick(1);
  }

  // Returns the first monster of the first wave, adding a navigation agent and an animator where
  // they are absent. The null checks keep a repeated call from adding a second one, and AnimState
  // dereferences the animator without checking it.
  platform::NpcAgent& Monster() {
    platform::NpcAgent& agent = *monsters[0][0]->agent();
    if (agent.navigation() == nullptr) agent.gameObject().AddComponent<platform::NavigationAgent>();
    if (agent.animator() == nullptr) agent.gameObject().AddComponent<platform::Animator>();
    return agent;
  }
};

int AnimState(const platform::NpcAgent& agent) { return agent.animator()->GetInteger("AnimState"); }

TEST(DropTrap, PlacingWithStockOneMakesOneTrapShowsZeroAndASecondPressDoesNothing) {
  TrapRig rig;
  rig.tools().trapsInHand = 1;
  rig.drop->PlaceTrap();
  rig.drop->PlaceTrap();
  // Half a minute passes before the count, so a trap that expired by itself would be missed.
  rig.t.Advance(30.0F);
  EXPECT_EQ(rig.tools().trapsInHand, 0);
  EXPECT_EQ(rig.Text(rig.hud->trapText), "0/3");
  // A placed trap stays while nothing walks into it.
  int placed = 0;
  // Counts boxes rather than objects, which works because the "Trap" prefab carries a single
  // BoxCollider on its tagged root.
  for (platform::BoxCollider* box : platform::Object::FindObjectsOfType<platform::BoxCollider>()) {
    if (box->gameObject().CompareTag("trap")) ++placed;
  }
  EXPECT_EQ(placed, 1);
}

struct TrapAddCase {
  int inHand;
  int toAdd;
  int expected;
  // Whether the pick-up object is used up. It also picks the sound to expect: "pickup" when taken,
  // "full" when refused.
  bool removed;
};

class TrapPickupAdds : public ::testing::TestWithParam<TrapAddCase> {};

TEST_P(TrapPickupAdds, TrapToAddIsCappedAtTheMaximum) {
  const TrapAddCase c = GetParam();
  TrapRig rig;
  rig.tools().trapsInHand = c.inHand;
  auto& pickup = rig.Pickup<game::pickupTrap>("TrapPickup");
  pickup.TrapToAdd = c.toAdd;
  // Taken before the pick-up is used, because afterwards the object may be destroyed and the
  // pickup reference must not be touched.
  platform::Ref<platform::GameObject> object(&pickup.gameObject());
  pickup.PickUpItem(rig.player->gameObject());
  rig.t.Tick(1);
  EXPECT_EQ(rig.tools().trapsInHand, c.expected);
  EXPECT_EQ(static_cast<bool>(object), !c.removed);
  EXPECT_EQ(platform::OneShotLog::Count(c.removed ? "pickup" : "full"), 1);
}

// The maximum is 3. Holding 2 and adding 2 gives 3, and the object is still used up although one
// trap is lost; holding 3 leaves both the stock and the object as they were.
INSTANTIATE_TEST_SUITE_P(Stocks, TrapPickupAdds,
                         ::testing::Values(TrapAddCase{0, 1, 1, true}, TrapAddCase{2, 2, 3, true},
                                           TrapAddCase{3, 1, 3, false}));

TEST(TrapHook, AMonsterIsHurtSlowedHeldAndTheTrapIsUsedUp) {
  TrapRig rig;
  platform::NpcAgent& monster = rig.Monster();
  platform::Collider& trap = ToolRig::Touching("trap");
  platform::Ref<platform::GameObject> trapObject(&trap.gameObject());
  const float before = rig.monsters[0][0]->hitPoints;
  monster.OnTriggerEnter(trap);
  rig.t.Tick(1);
  EXPECT_TRUE(rig.t.log.Contains("VorlakTrapped"));
  EXPECT_FLOAT_EQ(rig.monsters[0][0]->hitPoints, before - 10.0F);
  EXPECT_FLOAT_EQ(monster.speedAmt, monster.injuredSpeed);
  EXPECT_FLOAT_EQ(monster.navigation()->speed, monster.injuredSpeed);
  EXPECT_FLOAT_EQ(monster.stepInterval, monster.walkStepTime * 0.5F);
  EXPECT_EQ(AnimState(monster), 4);
  EXPECT_TRUE(monster.isInjured);
  EXPECT_FALSE(trapObject);
  // The hold lasts ten seconds, so 10.1 more is just past its end and the monster walks again.
  rig.t.Advance(10.1F);
  EXPECT_FALSE(monster.isInjured);
  EXPECT_FLOAT_EQ(monster.speedAmt, monster.walkSpeed);
  EXPECT_EQ(AnimState(monster), 1);
}

TEST(TrapHook, ASecondTrapSixSecondsLaterHoldsUntilTenSecondsAfterIt) {
  TrapRig rig;
  platform::NpcAgent& monster = rig.Monster();
  monster.OnTriggerEnter(ToolRig::Touching("trap"));
  rig.t.Advance(6.0F);
  monster.OnTriggerEnter(ToolRig::Touching("trap"));
  // The traps spring at 0 and 6 seconds. This reaches 15.8, well past the first trap's end at 10
  // but short of the second's at 16; the next 0.4 reaches 16.2. A first timer left running would
  // free the monster too early.
  rig.t.Advance(9.8F);
  EXPECT_TRUE(monster.isInjured);
  EXPECT_EQ(AnimState(monster), 4);
  rig.t.Advance(0.4F);
  EXPECT_FALSE(monster.isInjured);
  EXPECT_EQ(rig.t.log.Count("VorlakTrapped"), 2);
}

TEST(TrapHook, AMonsterWhoseBodyPartsStepInTogetherIsTrappedOnce) {
  TrapRig rig;
  platform::NpcAgent& monster = rig.Monster();
  platform::GameObject& root = monster.gameObject();
  // One body on the root owns the limbs' boxes. Kinematic and without gravity, it stays where the
  // trap will appear.
  auto& body = root.AddComponent<platform::Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  for (const char* part : {"Torso", "LegL", "LegR"}) {
    platform::GameObject& limb = *platform::GameObject::Create(part, &root);
    limb.transform().SetLocalPosition({0.0F, 0.5F, 0.0F});
    limb.AddComponent<platform::BoxCollider>().size = glm::vec3(0.5F);
  }
  rig.t.Tick(2);
  const float before = rig.monsters[0][0]->hitPoints;
  platform::GameObject* trap = platform::Object::Instantiate("Trap", root.transform().position());
  platform::Ref<platform::GameObject> trapRef(trap);
  rig.t.Tick(3);
  EXPECT_EQ(rig.t.log.Count("VorlakTrapped"), 1);
  // Three boxes overlap the trap, so damage per box would cost 30 hit points instead of 10.
  EXPECT_FLOAT_EQ(rig.monsters[0][0]->hitPoints, before - 10.0F);
  EXPECT_FALSE(trapRef);
}

TEST(TrapHook, AMonsterKilledByATrapDoesNotGetUpToWalk) {
  TrapRig rig;
  platform::NpcAgent& monster = rig.Monster();
  // Equal to a trap's damage of 10, so the hit is exactly lethal. The wait then runs past the ten
  // seconds after which a survivor returns to state 1.
  rig.monsters[0][0]->hitPoints = 10.0F;
  monster.OnTriggerEnter(ToolRig::Touching("trap"));
  rig.t.Advance(10.5F);
  EXPECT_TRUE(rig.monsters[0][0]->dead());
  EXPECT_NE(AnimState(monster), 1);
}

TEST(TrapHook, OtherTriggersLeaveTheMonsterAlone) {
  TrapRig rig;
  platform::NpcAgent& monster = rig.Monster();
  monster.OnTriggerEnter(ToolRig::Touching("Usable"));
  EXPECT_FALSE(monster.isInjured);
  EXPECT_FALSE(rig.t.log.Contains("VorlakTrapped"));
}

TEST(TrapHook, ThePlayerIsHurtOnEveryEntryUnlessInvulnerableAndTheTrapStays) {
  TrapRig rig;
  platform::Collider& trap = ToolRig::Touching("trap");
  platform::Ref<platform::GameObject> trapObject(&trap.gameObject());
  rig.player->OnTriggerEnter(trap);
  rig.player->OnTriggerEnter(trap);
  rig.t.Tick(1);
  // Two entries at 10 each take the player from 100 to 80. Unlike a monster, the player does not
  // use the trap up, so the same collider can strike again.
  EXPECT_FLOAT_EQ(rig.player->hitPoints, 80.0F);
  EXPECT_EQ(rig.t.log.Count("SelfTrapped"), 2);
  EXPECT_TRUE(trapObject);
  rig.player->invulnerable = true;
  rig.player->OnTriggerEnter(trap);
  EXPECT_FLOAT_EQ(rig.player->hitPoints, 80.0F);
  // The message is logged even when invulnerability blocks the damage.
  EXPECT_EQ(rig.t.log.Count("SelfTrapped"), 3);
}

TEST(TrapSetUp, ReportsThePlayerAndCharactersOnly) {
  TrapRig rig;
  platform::GameObject& trap = *platform::GameObject::Create("PlacedTrap");
  auto& setUp = trap.AddComponent<game::TrapSetUp>();
  setUp.OnTriggerEnter(ToolRig::Touching("Player"));
  setUp.OnTriggerEnter(ToolRig::Touching("NPC"));
  // Neither message may come from this one, so both counts below stay at one.
  setUp.OnTriggerEnter(ToolRig::Touching("Usable"));
  EXPECT_EQ(rig.t.log.Count("Player Detected"), 1);
  EXPECT_EQ(rig.t.log.Count("Vorlak Detected"), 1);
}

}  // namespace
