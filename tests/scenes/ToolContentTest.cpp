/*
 * Opens the built game scene afresh for each test and checks the hunting tools in it, first as
 * objects found by path, then in use. The tests that use a tool fill the player's ToolBelt
 * directly, call the drop component or click the HUD buttons, and let frames run so that scripts
 * and physics can react. Results are read back from the log, the hit points and the active flags.
 * The paths are therefore a contract with the scene builder: renaming an object there breaks the
 * lookups here.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "hunting/CameraDrop.h"
#include "hunting/CameraPickup.h"
#include "hunting/DropMeat.h"
#include "hunting/DropTrap.h"
#include "hunting/EdgeClimbTriggerActivate.h"
#include "hunting/InvisiblePlayer.h"
#include "hunting/PickupMeat.h"
#include "hunting/ToolBelt.h"
#include "hunting/pickupTrap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/physics/PhysicsWorld.h"
#include "progress/PrefsManager.h"
#include "scenes/GameContent.h"
#include "scenes/ToolContent.h"
#include "support/GameSceneRig.h"
#include "support/TestEngine.h"

namespace {

using GameScene = testsupport::GameSceneRig;

TEST(ToolContent, ThePlayerCarriesTheThreeToolsAndTheHudHasTheirButtons) {
  GameScene scene;
  platform::GameObject* player = scene.At("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_NE(player->GetComponent<game::DropMeat>(), nullptr);
  EXPECT_NE(player->GetComponent<game::DropTrap>(), nullptr);
  auto* cameras = player->GetComponent<game::CameraDrop>();
  ASSERT_NE(cameras, nullptr);
  // Ties the number of buttons wired into the component to the constant of the scene builder, so
  // the two cannot drift apart.
  EXPECT_EQ(cameras->cameraButtons.size(), static_cast<std::size_t>(scenes::ToolContent::kCameraButtons));
  for (const char* path : {"Canvas/HUD/MeatButton", "Canvas/HUD/TrapButton", "Canvas/HUD/CameraControlButton",
                           "Canvas/HUD/LookCamerasButton"}) {
    ASSERT_NE(scene.At(path), nullptr) << path;
    // activeInHierarchy also needs every parent to be on, which is what being visible takes. The
    // second loop asks activeSelf instead, to show that each object is switched off by its own
    // flag and not by a parent.
    EXPECT_TRUE(scene.At(path)->activeInHierarchy()) << path;
  }
  for (const char* path : {"Canvas/HUD/ShootControlButton", "Canvas/HUD/PlaceCameraButton",
                           "Canvas/HUD/StopLookingButton", "Canvas/HUD/CamButton_0", "Player/CameraMarker"}) {
    ASSERT_NE(scene.At(path), nullptr) << path;
    EXPECT_FALSE(scene.At(path)->activeSelf()) << path;
  }
}

// Pick-ups belong to a level and are looked up under Levels/Level_0, while the hiding places and
// the climb trigger are shared map objects under Enviroment. That spelling is part of the path.
TEST(ToolContent, EveryLevelHasAPickupOfEachToolAndTheMapHasZones) {
  GameScene scene;
  platform::GameObject* level = scene.At("Levels/Level_0");
  ASSERT_NE(level, nullptr);
  EXPECT_NE(scene.At("Levels/Level_0/MeatPickup")->GetComponent<game::PickupMeat>(), nullptr);
  EXPECT_NE(scene.At("Levels/Level_0/TrapPickup")->GetComponent<game::pickupTrap>(), nullptr);
  EXPECT_NE(scene.At("Levels/Level_0/CameraPickup")->GetComponent<game::CameraPickup>(), nullptr);
  EXPECT_NE(scene.At("Enviroment/Bush_0")->GetComponent<game::InvisiblePlayer>(), nullptr);
  EXPECT_NE(scene.At("Enviroment/TallGrass_0")->GetComponent<game::InvisiblePlayer>(), nullptr);
  EXPECT_NE(scene.At("Enviroment/ClimbTrigger")->GetComponent<game::EdgeClimbTriggerActivate>(), nullptr);
}

// Dereferences both lookups without a check, so the scene must hold a Player with a controller.
// The reference is good for as long as the rig lives.
platform::PlayerController& ThePlayer(const GameScene& scene) {
  return *scene.At("Player")->GetComponent<platform::PlayerController>();
}

// The trap goes down where the tool spawn marker stands, whatever the heading,
// and that is far enough ahead that it never springs on the one who placed it.
TEST(ToolContent, APlacedTrapNeverCatchesThePlayerWhereverTheyFace) {
  // Each heading gets a new scene, so Trap(Clone) can only be the trap of this round and the hit
  // points start full.
  for (const float yaw : {0.0F, 45.0F, 90.0F, 135.0F, -45.0F, 30.0F}) {
    GameScene scene;
    platform::PlayerController& player = ThePlayer(scene);
    game::ToolBelt::Of(player).trapsInHand = 1;
    player.SetLook(yaw, -30.0F);
    scene.t.Tick(2);
    // Read after two frames have let the new look reach the marker and before the trap goes down,
    // so trap and marker are compared for the same pose.
    const glm::vec3 marker = scene.At("Player/ToolSpawn")->transform().position();
    player.gameObject().GetComponent<game::DropTrap>()->PlaceTrap();
    const platform::GameObject* trap = scene.At("Trap(Clone)");
    ASSERT_NE(trap, nullptr) << "facing " << yaw;
    EXPECT_LT(glm::distance(trap->transform().position(), marker), 1.0e-4F) << "facing " << yaw;
    // A contact is reported by later frames, not by PlaceTrap itself; without these ten the two
    // checks below would pass too early to mean anything.
    scene.t.Tick(10);
    EXPECT_FALSE(scene.t.log.Contains("SelfTrapped")) << "facing " << yaw;
    EXPECT_FLOAT_EQ(player.hitPoints, 100.0F) << "facing " << yaw;
  }
}

TEST(ToolContent, WalkingOverAPlacedTrapHurtsThePlayerOnEachEntryAndTheTrapStays) {
  GameScene scene;
  platform::PlayerController& player = ThePlayer(scene);
  game::ToolBelt::Of(player).trapsInHand = 1;
  scene.t.Tick(2);
  player.gameObject().GetComponent<game::DropTrap>()->PlaceTrap();
  scene.t.Tick(2);
  platform::GameObject* trap = scene.At("Trap(Clone)");
  ASSERT_NE(trap, nullptr);
  // Kept as a Ref so that the last check can ask whether the trap still exists after being sprung
  // twice.
  platform::Ref<platform::GameObject> placed(trap);
  // The spot the trap was placed from, outside its reach. Going back there ends the contact, so
  // the next move onto the trap counts as a new entry.
  const glm::vec3 away = player.transform().position();
  for (int entry = 1; entry <= 2; ++entry) {
    player.transform().SetPosition(trap->transform().position());
    // The player stands on the trap for five frames, yet the counts below rise by one per round:
    // entering springs it, staying does not.
    scene.t.Tick(5);
    player.transform().SetPosition(away);
    scene.t.Tick(5);
    EXPECT_EQ(scene.t.log.Count("SelfTrapped"), entry);
    EXPECT_EQ(scene.t.log.Count("Player Detected"), entry);
  }
  // Two entries take the full 100 down to 80, so each one costs 10.
  EXPECT_FLOAT_EQ(player.hitPoints, 80.0F);
  EXPECT_TRUE(placed);
}

TEST(ToolContent, AMonsterWalkingIntoATrapIsReportedAndTrapped) {
  GameScene scene;
  platform::PlayerController& player = ThePlayer(scene);
  game::ToolBelt::Of(player).trapsInHand = 1;
  scene.t.Tick(2);
  player.gameObject().GetComponent<game::DropTrap>()->PlaceTrap();
  scene.t.Tick(2);
  platform::GameObject* trap = scene.At("Trap(Clone)");
  ASSERT_NE(trap, nullptr);
  // Whichever agent the search returns will do; the test depends on no particular monster.
  platform::NpcAgent* monster = platform::Object::FindObjectOfType<platform::NpcAgent>();
  ASSERT_NE(monster, nullptr);
  // Moved straight onto the trap instead of walking there, which keeps the test independent of the
  // monster's path finding.
  monster->transform().SetPosition(trap->transform().position());
  scene.t.Tick(5);
  // Each body part that walks in is reported; the trap springs once.
  EXPECT_GE(scene.t.log.Count("Vorlak Detected"), 1);
  EXPECT_EQ(scene.t.log.Count("VorlakTrapped"), 1);
}

TEST(ToolContent, CameraControlHidesTheGunButKeepsTheWorldDrawnFromThePlayersCamera) {
  GameScene scene;
  platform::PlayerController& player = ThePlayer(scene);
  game::ToolBelt::Of(player).cameraInHand = 1;
  auto* cameras = player.gameObject().GetComponent<game::CameraDrop>();
  cameras->SetCameraControl(true);
  scene.t.Tick(2);
  // Asks for the main camera after the gun is hidden: the gun sits below Player/MainCamera, so
  // switching off too much of that branch would leave nothing drawing the world.
  platform::Camera* view = platform::Camera::main();
  ASSERT_NE(view, nullptr) << "no camera draws the world";
  EXPECT_EQ(view, player.camera());
  EXPECT_TRUE(view->isActiveAndEnabled());
  // weapons() gives null while the WeaponController object is off, so code that uses the gun has
  // to expect null during camera control.
  EXPECT_EQ(player.weapons(), nullptr) << "the gun stays out while the camera is placed";
  EXPECT_FALSE(scene.At("Player/MainCamera/WeaponController")->activeSelf());
  cameras->SetCameraControl(false);
  // Time is allowed for the gun to come back before it is asked for again.
  scene.t.Advance(0.5F);
  EXPECT_NE(player.weapons(), nullptr);
}

// Stop puts back the view the player looks from: no camera's button is left over it.
TEST(ToolContent, StoppingTheLookThroughPlacedCamerasHidesTheirButtonsToo) {
  GameScene scene;
  platform::PlayerController& player = ThePlayer(scene);
  // Two cameras are placed out of this stock, so buttons 0 and 1 must appear and button 2 must
  // stay hidden.
  game::ToolBelt::Of(player).cameraInHand = 2;
  auto* cameras = player.gameObject().GetComponent<game::CameraDrop>();
  cameras->SetCameraControl(true);
  cameras->placeCamera();
  cameras->placeCamera();
  scene.t.Advance(0.5F);
  // A failed ASSERT in a lambda leaves just the lambda, so the test goes on and the later checks
  // may fail as well; the path in the message tells which click was refused. The frame after the
  // click lets its effect show.
  const auto click = [&scene](const char* path) {
    ASSERT_TRUE(scene.At(path)->GetComponent<platform::Button>()->Click()) << path;
    scene.t.Tick();
  };
  click("Canvas/HUD/LookCamerasButton");
  EXPECT_TRUE(scene.At("Canvas/HUD/CamButton_0")->activeInHierarchy());
  EXPECT_TRUE(scene.At("Canvas/HUD/CamButton_1")->activeInHierarchy());
  EXPECT_FALSE(scene.At("Canvas/HUD/CamButton_2")->activeInHierarchy());
  // Looks through one of the cameras first, so that Stop has an open CameraView to close as well
  // as the buttons.
  click("Canvas/HUD/CamButton_1");
  click("Canvas/HUD/StopLookingButton");
  for (const char* path : {"Canvas/HUD/CamButton_0", "Canvas/HUD/CamButton_1", "Canvas/HUD/CamButton_2",
                           "Canvas/HUD/StopLookingButton", "Canvas/HUD/CameraView"}) {
    EXPECT_FALSE(scene.At(path)->activeInHierarchy()) << path;
  }
  EXPECT_TRUE(scene.At("Canvas/HUD/LookCamerasButton")->activeInHierarchy());
  // Looking again brings them back.
  click("Canvas/HUD/LookCamerasButton");
  // The placed cameras outlive Stop: their buttons return without anything being placed again.
  EXPECT_TRUE(scene.At("Canvas/HUD/CamButton_1")->activeInHierarchy());
  EXPECT_TRUE(scene.At("Canvas/HUD/StopLookingButton")->activeInHierarchy());
}

}  // namespace
