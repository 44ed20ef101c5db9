#include <gtest/gtest.h>

#include "hunting/CameraDrop.h"
#include "hunting/CameraPickup.h"
#include "hunting/DropMeat.h"
#include "hunting/DropTrap.h"
#include "hunting/EdgeClimbTriggerActivate.h"
#include "hunting/InvisiblePlayer.h"
#include "hunting/PickupMeat.h"
#include "hunting/pickupTrap.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "progress/PrefsManager.h"
#include "scenes/GameContent.h"
#include "scenes/ToolContent.h"
#include "support/TestEngine.h"

namespace {

struct GameScene {
  testsupport::TestEngine t;
  platform::PhysicsWorld physics;
  GameScene() {
    scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
    t.engine.AddSubsystem(physics);
    game::PrefsManager::setCurrentLevel(0);
    t.OpenGameScene(3);
    t.Tick(2);
  }
  ~GameScene() { t.engine.RemoveSubsystem(physics); }
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;
  platform::GameObject* At(const char* path) const { return t.engine.FindPath(path); }
};

TEST(ToolContent, ThePlayerCarriesTheThreeToolsAndTheHudHasTheirButtons) {
  GameScene scene;
  platform::GameObject* player = scene.At("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_NE(player->GetComponent<game::DropMeat>(), nullptr);
  EXPECT_NE(player->GetComponent<game::DropTrap>(), nullptr);
  auto* cameras = player->GetComponent<game::CameraDrop>();
  ASSERT_NE(cameras, nullptr);
  EXPECT_EQ(cameras->cameraButtons.size(), static_cast<std::size_t>(scenes::ToolContent::kCameraButtons));
  for (const char* path : {"Canvas/HUD/MeatButton", "Canvas/HUD/TrapButton", "Canvas/HUD/CameraControlButton",
                           "Canvas/HUD/LookCamerasButton"}) {
    ASSERT_NE(scene.At(path), nullptr) << path;
    EXPECT_TRUE(scene.At(path)->activeInHierarchy()) << path;
  }
  for (const char* path : {"Canvas/HUD/ShootControlButton", "Canvas/HUD/PlaceCameraButton",
                           "Canvas/HUD/StopLookingButton", "Canvas/HUD/CamButton_0", "Player/CameraMarker"}) {
    ASSERT_NE(scene.At(path), nullptr) << path;
    EXPECT_FALSE(scene.At(path)->activeSelf()) << path;
  }
}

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

}  // namespace
