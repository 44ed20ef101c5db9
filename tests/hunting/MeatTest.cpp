/*
 * Follows meat through its whole life: taken from the stock and placed, collected again as a
 * pickup, and eaten by monsters as bait. The stock in tools().meatInHand and the HUD text meatText
 * are shared by DropMeat and PickupMeat, and the tests check both. The MeatBait tests skip the
 * stock, put bait into the scene directly and let ticks move the monsters. A final test covers how
 * ToolPickup picks a reticle.
 */
#include <gtest/gtest.h>

#include "hunting/CameraPickup.h"
#include "hunting/DropMeat.h"
#include "hunting/MeatBait.h"
#include "hunting/PickupMeat.h"
#include "hunting/ToolPickup.h"
#include "hunting/ToolRig.h"
#include "platform/core/Object.h"
#include "platform/kit/NavigationAgent.h"
#include "platform/kit/ObjectPool.h"
#include "platform/ui/Sprite.h"
#include "support/NavGround.h"

namespace {

using toolrig::ToolRig;

// Adds a DropMeat to the player of ToolRig, with a spawn point whose x and z differ so that a
// swapped axis would show.
struct MeatRig : ToolRig {
  game::DropMeat* drop = nullptr;
  platform::GameObject* spawn = nullptr;

  MeatRig() {
    spawn = platform::GameObject::Create("MeatSpawn");
    spawn->transform().SetPosition({3.0F, 0.0F, 4.0F});
    drop = &player->gameObject().AddComponent<game::DropMeat>();
    drop->meatToSpawn = "Meat";
    drop->spawnPosition = spawn;
    t.Tick(1);
  }

};

TEST(DropMeat, PlacingWithStockOneMakesOneMeatShowsZeroAndASecondPressDoesNothing) {
  MeatRig rig;
  rig.tools().meatInHand = 1;
  rig.drop->PlaceMeat();
  rig.t.Tick(1);
  EXPECT_EQ(rig.tools().meatInHand, 0);
  EXPECT_EQ(rig.Text(rig.hud->meatText), "0/3");
  // The stock is 0 by now, so this press must not take it below zero.
  rig.drop->PlaceMeat();
  EXPECT_EQ(rig.tools().meatInHand, 0);
}

TEST(DropMeat, PlacedMeatLiesAtTheSpawnPointAndIsGoneTenSecondsLater) {
  MeatRig rig;
  rig.tools().meatInHand = 2;
  // The prefab holds a MeatBait, so the placed piece can be found and counted by that type.
  rig.t.engine.prefabs().Register("Meat", [](platform::GameObject& root) {
    root.AddComponent<game::MeatBait>();
  });
  rig.drop->PlaceMeat();
  rig.t.Tick(1);
  auto baits = platform::Object::FindObjectsOfType<game::MeatBait>();
  ASSERT_EQ(baits.size(), 1U);
  EXPECT_FLOAT_EQ(baits[0]->transform().position().x, 3.0F);
  EXPECT_FLOAT_EQ(baits[0]->transform().position().z, 4.0F);
  // One tick plus 9.9 seconds is just short of ten, so the meat is still there. The next 0.2
  // seconds carry it past ten.
  rig.t.Advance(9.9F);
  EXPECT_EQ(platform::Object::FindObjectsOfType<game::MeatBait>().size(), 1U);
  rig.t.Advance(0.2F);
  EXPECT_TRUE(platform::Object::FindObjectsOfType<game::MeatBait>().empty());
}

TEST(PickupMeat, StartWritesTheCountAndUseAddsOneAndRemovesThePickup) {
  MeatRig rig;
  rig.tools().meatInHand = 1;
  auto& pickup = rig.Pickup<game::PickupMeat>("MeatPickup");
  // Read before any use, so this text comes from the pickup starting up with a stock of 1.
  EXPECT_EQ(rig.Text(rig.hud->meatText), "1/3");
  // A Ref outlives the object it names and turns false when that object is destroyed, which the
  // last check relies on.
  platform::Ref<platform::GameObject> object(&pickup.gameObject());
  pickup.PickUpItem(rig.player->gameObject());
  rig.t.Tick(1);
  EXPECT_EQ(rig.tools().meatInHand, 2);
  EXPECT_EQ(rig.Text(rig.hud->meatText), "2/3");
  EXPECT_EQ(platform::OneShotLog::Count("pickup"), 1);
  EXPECT_FALSE(object);
}

TEST(PickupMeat, WithAFullStockPlaysTheFullSoundAndStays) {
  MeatRig rig;
  rig.tools().meatInHand = 3;
  auto& pickup = rig.Pickup<game::PickupMeat>("MeatPickup");
  // Written after the pickup was created, because starting up writes the count. If the text is
  // still this one at the end, the refused pickup left the HUD alone.
  rig.hud->meatText->text = "unchanged";
  pickup.PickUpItem(rig.player->gameObject());
  rig.t.Tick(1);
  EXPECT_EQ(rig.tools().meatInHand, 3);
  EXPECT_EQ(platform::OneShotLog::Count("full"), 1);
  EXPECT_EQ(platform::OneShotLog::Count("pickup"), 0);
  EXPECT_EQ(rig.Text(rig.hud->meatText), "unchanged");
  EXPECT_EQ(platform::Object::FindObjectsOfType<game::PickupMeat>().size(), 1U);
}

TEST(PickupMeat, KeptWhenNotRemovedOnUseAndUsableAgain) {
  MeatRig rig;
  auto& pickup = rig.Pickup<game::PickupMeat>("MeatPickup");
  pickup.removeOnUse = false;
  // Two uses of the same object take the stock from 0 to 2.
  pickup.PickUpItem(rig.player->gameObject());
  pickup.PickUpItem(rig.player->gameObject());
  rig.t.Tick(1);
  EXPECT_EQ(rig.tools().meatInHand, 2);
  EXPECT_EQ(platform::Object::FindObjectsOfType<game::PickupMeat>().size(), 1U);
}

TEST(PickupMeat, WithoutAHudTextTheStockStillChanges) {
  MeatRig rig;
  // With no text to write to, placing takes the stock from 1 to 0 and the pickup brings it back to
  // 1.
  rig.hud->meatText = nullptr;
  rig.tools().meatInHand = 1;
  rig.drop->PlaceMeat();
  auto& pickup = rig.Pickup<game::PickupMeat>("MeatPickup");
  pickup.PickUpItem(rig.player->gameObject());
  EXPECT_EQ(rig.tools().meatInHand, 1);
}

TEST(PickupMeat, APooledDecalOnACollectedPickupGoesBackToThePool) {
  MeatRig rig;
  platform::GameObject& poolObject = *platform::GameObject::Create("Pool");
  auto& pool = poolObject.AddComponent<platform::ObjectPool>();
  pool.prefab = "Decal";
  auto& pickup = rig.Pickup<game::PickupMeat>("MeatPickup");
  // As a child of the pickup, the decal would be destroyed along with it. It has to be moved under
  // the pool's object and switched off before that happens.
  platform::Ref<platform::GameObject> decal(platform::GameObject::Create("Decal", &pickup.gameObject()));
  pickup.PickUpItem(rig.player->gameObject());
  rig.t.Tick(1);
  ASSERT_TRUE(decal);
  EXPECT_EQ(decal->transform().parent(), &poolObject.transform());
  EXPECT_FALSE(decal->activeSelf());
}

TEST(MeatBait, AMonsterInReachWalksToTheMeatFeedsThenLetsGo) {
  MeatRig rig;
  platform::NpcAgent& monster = *rig.monsters[0][0]->agent();
  auto* nav = monster.navigation();
  // The test reads the path and destination itself, so it makes sure that a navigation agent
  // exists.
  if (nav == nullptr) nav = &monster.gameObject().AddComponent<platform::NavigationAgent>();
  const glm::vec3 at = monster.transform().position();
  platform::GameObject& meat = *platform::GameObject::Create("MeatPiece");
  meat.transform().SetPosition(at + glm::vec3(6.0F, 0.0F, 0.0F));
  auto& bait = meat.AddComponent<game::MeatBait>();
  rig.t.Tick(2);
  EXPECT_TRUE(nav->hasPath());
  EXPECT_NEAR(nav->destination().x, at.x + 6.0F, 1e-3F);
  // Puts the monster on the meat instead of waiting for the walk, as only the feeding matters from
  // here.
  monster.transform().SetPosition(meat.transform().position());
  rig.t.Tick(2);
  EXPECT_TRUE(bait.IsFeeding(monster));
  // Goes just past the feeding time, so the monster must have changed from feeding to fed.
  rig.t.Advance(bait.feedSeconds + 0.1F);
  EXPECT_TRUE(bait.HasFed(monster));
  EXPECT_FALSE(bait.IsFeeding(monster));
}

TEST(MeatBait, DrawsAMonsterAroundARowOfRocksToTheMeat) {
  MeatRig rig;
  platform::NpcAgent& monster = *rig.monsters[0][0]->agent();
  monster.gameObject().AddComponent<platform::NavigationAgent>();
  const glm::vec3 at = monster.transform().position();
  testsupport::NavGround ground(at);
  // The row spans 12 units across the way at z + 5 and the meat lies at z + 10, so the straight
  // line to it is blocked and the monster has to go round an end.
  ground.RockRow(at + glm::vec3(-6.0F, 0.0F, 5.0F), at + glm::vec3(6.0F, 0.0F, 5.0F), 1.0F);
  ground.Build();
  platform::GameObject& meat = *platform::GameObject::Create("MeatPiece");
  meat.transform().SetPosition(at + glm::vec3(0.0F, 0.0F, 10.0F));
  auto& bait = meat.AddComponent<game::MeatBait>();
  // Round the end of the row at walking pace: about 17 m.
  for (int frame = 0; frame < 60 * 15 && !bait.IsFeeding(monster); ++frame) {
    // The position is checked after each tick, so a path through a rock fails on the frame it
    // happens, even if the monster would reach the meat. The loop ends early once feeding starts
    // and gives up after 900 frames.
    rig.t.Tick(1);
    const glm::vec3 now = monster.transform().position();
    ASSERT_FALSE(ground.InsideRock(now)) << "inside a rock at " << now.x << ", " << now.z << " on frame " << frame;
  }
  EXPECT_TRUE(bait.IsFeeding(monster));
}

TEST(MeatBait, MonstersBeyondTheRadiusAreNotDrawn) {
  ToolRig rig;
  platform::NpcAgent& monster = *rig.monsters[0][0]->agent();
  platform::GameObject& meat = *platform::GameObject::Create("MeatPiece");
  // The bait is 100 units off, and the monster must be neither feeding nor fed after the ticks.
  meat.transform().SetPosition(monster.transform().position() + glm::vec3(100.0F, 0.0F, 0.0F));
  auto& bait = meat.AddComponent<game::MeatBait>();
  rig.t.Tick(3);
  EXPECT_FALSE(bait.IsFeeding(monster));
  EXPECT_FALSE(bait.HasFed(monster));
}

TEST(ToolPickup, TheFirstToolPickupOnTheObjectChoosesTheReticle) {
  ToolRig rig;
  // Both sprites have the same name, so only the pointer comparison below can tell which one was
  // chosen.
  auto meatHand = std::make_shared<platform::Sprite>("PickUpHand");
  auto cameraHand = std::make_shared<platform::Sprite>("PickUpHand");
  platform::GameObject& both = *platform::GameObject::Create("Both");
  both.AddComponent<game::PickupMeat>().meatPickupReticle = meatHand;
  EXPECT_EQ(game::ToolPickup::ReticleFor(both), meatHand);
  both.AddComponent<game::CameraPickup>().camraPickupReticle = cameraHand;
  // The meat pickup was added first, yet the camera's reticle wins once both are present, so the
  // choice does not follow the order of adding. An object with neither pickup gives null.
  EXPECT_EQ(game::ToolPickup::ReticleFor(both), cameraHand);
  EXPECT_EQ(game::ToolPickup::ReticleFor(*platform::GameObject::Create("Plain")), nullptr);
}

}  // namespace
