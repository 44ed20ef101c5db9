/*
 * Drives the placing, viewing and collecting of cameras by calling the component methods directly
 * and then reading active flags, button sprites and HUD text. Placing spawns the prefab that the
 * rig registers, the placed objects are reached through the static list
 * CameraDrop::spawnedCameras, and collecting goes through the CameraPickup on one of those
 * objects. The stock lives in tools().cameraInHand, which a test sets before it places anything. A
 * Tick follows each placement or pickup before its results are read. The last test stands apart:
 * it takes a plain ToolRig and feeds CameraPositionIndicator its trigger callbacks by hand.
 */
#include <gtest/gtest.h>

#include "hunting/CameraDrop.h"
#include "hunting/CameraPickup.h"
#include "hunting/CameraPositionIndicator.h"
#include "hunting/ToolRig.h"
#include "platform/kit/WeaponRack.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace {

using toolrig::ToolRig;

// Gives the player of ToolRig a fully wired CameraDrop. Most buttons are bare objects under the
// HUD, because the tests look only at their active flags.
struct CameraRig : ToolRig {
  game::CameraDrop* drop = nullptr;
  platform::WeaponRack* rack = nullptr;
  // The tests compare these two by pointer, so a button must hold this very sprite object and not
  // just one with the same name.
  std::shared_ptr<const platform::Sprite> selected = std::make_shared<platform::Sprite>("Selected");
  std::shared_ptr<const platform::Sprite> unselected = std::make_shared<platform::Sprite>("UnSelected");

  platform::GameObject* Object(const char* name) { return platform::GameObject::Create(name, &hud->gameObject()); }

  // The prefab is registered under the same name that cameraToSpawn gets below, and the references
  // are all assigned before the closing Tick, so the first frame runs with the wiring complete.
  CameraRig() {
    t.engine.prefabs().Register("SurveillanceCamera", [](platform::GameObject& root) {
      root.SetTag("Usable");
      root.AddComponent<platform::BoxCollider>();
      // ViewShown reads child 0, so View has to stay the first child of the prefab. It starts
      // hidden, so a view found shown was switched on by the code under test.
      platform::GameObject::Create("View", &root)->SetActive(false);
      root.AddComponent<game::CameraPickup>();
    });
    rack = player->gameObject().GetComponentInChildren<platform::WeaponRack>();
    drop = &player->gameObject().AddComponent<game::CameraDrop>();
    drop->weaponController = &rack->gameObject();
    drop->buttonEnablleCameraControl = Object("CameraControl");
    drop->buttonEnablleShootControl = Object("ShootControl");
    drop->buttonZoom = Object("Zoom");
    drop->buttonReload = Object("Reload");
    drop->buttonSwitchWeapon = Object("Switch");
    drop->buttonPlaceCamera = Object("Place");
    drop->buttonShoot1 = Object("Shoot1");
    drop->buttonShoot2 = Object("Shoot2");
    drop->lookFromCamButton = Object("Look");
    drop->cameraDropPosition = platform::GameObject::Create("Marker");
    // The placing test expects the camera at (2, 1, 5): x and z come from this point and y is one
    // unit above it.
    drop->cameraDropPosition->transform().SetPosition({2.0F, 0.0F, 5.0F});
    drop->cameraToSpawn = "SurveillanceCamera";
    drop->ObjectsForCameraView.emplace_back(Object("Crosshair"));
    drop->ObjectsForSecondCameras.emplace_back(Object("StopLooking"));
    // Hidden at the start, the reverse of the Crosshair object, so that looking through a camera
    // has to swap the two.
    drop->ObjectsForSecondCameras.back()->SetActive(false);
    for (int i = 0; i < 3; ++i) {
      platform::GameObject* button = Object("CamButton");
      // The camera buttons need an Image, since ButtonImage dereferences it to compare the sprite.
      button->AddComponent<platform::Image>();
      drop->cameraButtons.emplace_back(button);
    }
    drop->selectedCamera = selected;
    drop->UnSelectedCamera = unselected;
    // The state before camera control is taken: these two buttons and the marker are hidden while
    // the weapon object is active.
    drop->buttonEnablleShootControl->SetActive(false);
    drop->buttonPlaceCamera->SetActive(false);
    drop->cameraDropPosition->SetActive(false);
    t.Tick(1);
  }

  // The index counts the cameras listed at this moment, so it can mean another camera after one is
  // collected. The caller must make sure that camera i is in the list.
  platform::GameObject& Placed(std::size_t i) const { return *game::CameraDrop::spawnedCameras[i]; }
  static bool ViewShown(platform::GameObject& camera) { return camera.transform().GetChild(0)->gameObject().activeSelf(); }
  platform::Image& ButtonImage(std::size_t i) const { return *drop->cameraButtons[i]->GetComponent<platform::Image>(); }
};

// The three values checked are the starting state, the reverse of what the same call gives in the
// next test, where one camera is in hand.
TEST(CameraDrop, WithNoCameraTheControlButtonChangesNothing) {
  CameraRig rig;
  rig.drop->SetCameraControl(true);
  EXPECT_TRUE(rig.drop->weaponController->activeSelf());
  EXPECT_FALSE(rig.drop->cameraDropPosition->activeSelf());
  EXPECT_FALSE(rig.drop->buttonPlaceCamera->activeSelf());
}

TEST(CameraDrop, PlacingTheLastCameraReturnsToShootingAndTheWeaponComesBack) {
  CameraRig rig;
  rig.tools().cameraInHand = 1;
  // Set before the weapon object is switched off, so that the last check can show the choice
  // surviving the switch off and on.
  rig.rack->currentWeapon = 1;
  rig.drop->SetCameraControl(true);
  EXPECT_FALSE(rig.drop->weaponController->activeSelf());
  EXPECT_FALSE(rig.drop->buttonShoot1->activeSelf());
  EXPECT_FALSE(rig.drop->lookFromCamButton->activeSelf());
  EXPECT_TRUE(rig.drop->cameraDropPosition->activeSelf());
  EXPECT_TRUE(rig.drop->buttonPlaceCamera->activeSelf());
  rig.t.Advance(1.0F);
  rig.drop->placeCamera();
  rig.t.Tick(1);
  EXPECT_EQ(rig.Text(rig.hud->cameraText), "0/3");
  EXPECT_TRUE(rig.drop->weaponController->activeSelf());
  EXPECT_FALSE(rig.drop->cameraDropPosition->activeSelf());
  EXPECT_TRUE(rig.t.log.Contains("Rotation: "));
  ASSERT_EQ(game::CameraDrop::PlacedCount(), 1U);
  const glm::vec3 at = rig.Placed(0).transform().position();
  EXPECT_FLOAT_EQ(at.x, 2.0F);
  EXPECT_FLOAT_EQ(at.y, 1.0F);
  EXPECT_FLOAT_EQ(at.z, 5.0F);
  // The index is read 1.5 seconds after the weapon object came back, so a change made during that
  // time would show as well.
  rig.t.Advance(1.5F);
  EXPECT_EQ(rig.rack->currentWeapon, 1);
}

TEST(CameraDrop, TwoPlacedCamerasAndThreeButtonsShowTwoAndSwitchTheView) {
  CameraRig rig;
  // Three in hand less two placed leaves one.
  rig.tools().cameraInHand = 3;
  rig.drop->SetCameraControl(true);
  rig.drop->placeCamera();
  rig.drop->placeCamera();
  rig.t.Tick(1);
  // Two cameras for three buttons means the third button must be hidden. The first camera is the
  // one put on view.
  rig.drop->ShowCameraButtons();
  EXPECT_TRUE(rig.drop->cameraButtons[0]->activeSelf());
  EXPECT_TRUE(rig.drop->cameraButtons[1]->activeSelf());
  EXPECT_FALSE(rig.drop->cameraButtons[2]->activeSelf());
  EXPECT_TRUE(CameraRig::ViewShown(rig.Placed(0)));
  EXPECT_FALSE(CameraRig::ViewShown(rig.Placed(1)));
  EXPECT_EQ(rig.ButtonImage(0).sprite, rig.selected);
  EXPECT_EQ(rig.ButtonImage(1).sprite, rig.unselected);
  EXPECT_FALSE(rig.drop->ObjectsForCameraView[0]->activeSelf());
  EXPECT_TRUE(rig.drop->ObjectsForSecondCameras[0]->activeSelf());
  rig.drop->LookFromPlacedCameras(1);
  EXPECT_FALSE(CameraRig::ViewShown(rig.Placed(0)));
  EXPECT_TRUE(CameraRig::ViewShown(rig.Placed(1)));
  EXPECT_EQ(rig.ButtonImage(1).sprite, rig.selected);
  // Index 5 lies past both the two cameras and the three buttons, so the view has to stay on
  // camera 1.
  rig.drop->LookFromPlacedCameras(5);
  EXPECT_TRUE(CameraRig::ViewShown(rig.Placed(1)));
  rig.drop->StopLookingFromCamera();
  EXPECT_FALSE(CameraRig::ViewShown(rig.Placed(1)));
  EXPECT_TRUE(rig.drop->ObjectsForCameraView[0]->activeSelf());
  EXPECT_FALSE(rig.drop->ObjectsForSecondCameras[0]->activeSelf());
}

TEST(CameraDrop, LookingWithNoPlacedCameraDoesNothing) {
  CameraRig rig;
  rig.drop->ShowCameraButtons();
  EXPECT_TRUE(rig.drop->ObjectsForCameraView[0]->activeSelf());
  EXPECT_FALSE(rig.drop->ObjectsForSecondCameras[0]->activeSelf());
}

TEST(CameraPickup, CollectingAPlacedCameraReturnsItAndDropsItsButton) {
  CameraRig rig;
  // The stock runs 3, then 1 after two placements, then 2 after the pickup, which gives the text
  // 2/3.
  rig.tools().cameraInHand = 3;
  rig.drop->SetCameraControl(true);
  rig.drop->placeCamera();
  rig.drop->placeCamera();
  rig.t.Tick(1);
  // Taken before the pickup because Placed(0) would name the remaining camera afterwards. The Ref
  // turns false once its object is destroyed.
  platform::Ref<platform::GameObject> first(&rig.Placed(0));
  first->GetComponent<game::CameraPickup>()->PickUpItem(rig.player->gameObject());
  rig.t.Tick(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(rig.tools().cameraInHand, 2);
  EXPECT_EQ(rig.Text(rig.hud->cameraText), "2/3");
  // Called again to lay the buttons out for the one camera left, so only the first button stays.
  rig.drop->ShowCameraButtons();
  EXPECT_TRUE(rig.drop->cameraButtons[0]->activeSelf());
  EXPECT_FALSE(rig.drop->cameraButtons[1]->activeSelf());
}

TEST(CameraPickup, AFullStockKeepsTheCameraButItIsNoLongerViewable) {
  CameraRig rig;
  rig.tools().cameraInHand = 1;
  rig.drop->placeCamera();
  rig.t.Tick(1);
  platform::Ref<platform::GameObject> placed(&rig.Placed(0));
  // Raised by hand after the placement so that the pickup meets a full stock. The object then
  // survives, but it leaves the list of placed cameras.
  rig.tools().cameraInHand = 3;
  placed->GetComponent<game::CameraPickup>()->PickUpItem(rig.player->gameObject());
  rig.t.Tick(1);
  EXPECT_TRUE(placed);
  EXPECT_EQ(game::CameraDrop::PlacedCount(), 0U);
}

TEST(CameraPositionIndicator, ThePlaceButtonWorksOnlyWhileTheMarkerTouchesTheTerrain) {
  ToolRig rig;
  platform::GameObject& marker = *platform::GameObject::Create("Marker");
  auto& particles = marker.AddComponent<platform::ParticleSystem>();
  platform::GameObject& buttonObject = *platform::GameObject::Create("Place");
  auto& button = buttonObject.AddComponent<platform::Button>();
  auto& indicator = marker.AddComponent<game::CameraPositionIndicator>();
  indicator.placeCamera = &button;
  // The object carries the indicator's own terrain name, which sets it apart from the rock below.
  platform::GameObject& terrain = *platform::GameObject::Create(game::CameraPositionIndicator::kTerrainName);
  auto& ground = terrain.AddComponent<platform::BoxCollider>();
  platform::Collider& rock = ToolRig::Touching("Rock");
  indicator.OnTriggerEnter(rock);
  // The button was usable from the start, so this shows only that the rock did not turn it off.
  EXPECT_TRUE(button.interactable);
  indicator.OnTriggerEnter(ground);
  EXPECT_TRUE(button.interactable);
  EXPECT_EQ(particles.startColor, glm::vec4(0.0F, 1.0F, 0.0F, 1.0F));
  indicator.OnTriggerExit(ground);
  EXPECT_FALSE(button.interactable);
  EXPECT_EQ(particles.startColor, glm::vec4(1.0F, 0.0F, 0.0F, 1.0F));
  // The exit above left the button off, so the marker touches the terrain again first. The last
  // check then shows the effect of switching the marker off.
  indicator.OnTriggerEnter(ground);
  marker.SetActive(false);
  EXPECT_FALSE(button.interactable);
}

}  // namespace
