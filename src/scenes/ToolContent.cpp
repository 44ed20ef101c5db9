/*
 * Supplies the hunting tools: meat bait, traps and placed cameras. Build registers object
 * templates, adds one drop script per tool to the player and puts their buttons on the HUD; the
 * drop scripts name a template by string, so those strings must match the registered ones.
 * PlacePickups puts collectable versions into a level using the same body builders, and PlaceZones
 * adds hiding places and a climbable ledge to the map. The camera tool is the most involved: it
 * shares lists of HUD objects with the code here, which decide what appears while aiming a camera
 * or looking through one.
 */
#include "scenes/ToolContent.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "hunting/CameraDrop.h"
#include "hunting/CameraPickup.h"
#include "hunting/CameraPositionIndicator.h"
#include "hunting/DropMeat.h"
#include "hunting/DropTrap.h"
#include "hunting/EdgeClimbTriggerActivate.h"
#include "hunting/InvisiblePlayer.h"
#include "hunting/MeatBait.h"
#include "hunting/PickupMeat.h"
#include "hunting/TrapSetUp.h"
#include "hunting/pickupTrap.h"
#include "levels/GamePenals_controler.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/HudOverlay.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/CameraButtonArt.h"
#include "scenes/GameMap.h"
#include "scenes/GameSounds.h"
#include "scenes/UiBuilder.h"

namespace scenes {
namespace {

constexpr glm::vec4 kMeatColor{0.6F, 0.1F, 0.1F, 1.0F};
constexpr glm::vec4 kTrapColor{0.35F, 0.35F, 0.38F, 1.0F};
constexpr glm::vec4 kCameraColor{0.1F, 0.1F, 0.12F, 1.0F};
constexpr glm::vec4 kBushColor{0.12F, 0.42F, 0.16F, 1.0F};

void Paint(platform::GameObject& object, std::shared_ptr<const platform::Mesh> mesh, const glm::vec4& color) {
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.color = color;
}

// Returns the collider so a caller can go on to set its layer or switch it off.
platform::BoxCollider& Box(platform::GameObject& object, const glm::vec3& size, bool trigger) {
  auto& box = object.AddComponent<platform::BoxCollider>();
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

// The reticle over a tool pick-up carries the hand's name so the pick-up button shows.
std::shared_ptr<const platform::Sprite> Hand() {
  return std::make_shared<platform::Sprite>(platform::PlayerController::kPickUpReticleName);
}

// A template because the three pick-up scripts are set through the same two field names. It
// returns its argument, so the caller can set the reticle in the same statement.
template <typename T>
T& Sounds(T& pickup) {
  pickup.pickupSound = GameSounds::Clip(GameSounds::kPickUp);
  pickup.fullSound = GameSounds::Clip(GameSounds::kClick);
  return pickup;
}

// One body for two uses: with pickup it is an item to collect, without it the bait that was put
// down. The early return keeps the two scripts off the same object.
void BuildMeat(platform::GameObject& root, bool pickup) {
  root.SetTag("Usable");
  Box(root, glm::vec3(0.5F, 0.3F, 0.5F), false);
  Paint(root, platform::Mesh::Box(glm::vec3(0.5F, 0.3F, 0.5F)), kMeatColor);
  if (pickup) {
    Sounds(root.AddComponent<game::PickupMeat>()).meatPickupReticle = Hand();
    return;
  }
  root.AddComponent<game::MeatBait>();
}

// With placed false, the root gets no trigger, tag or snap sound, so what remains is a handle to
// collect that cannot spring.
void BuildTrap(platform::GameObject& root, bool placed) {
  // The root is the trigger that springs; its handle can be picked up.
  if (placed) {
    root.SetTag("trap");
    // Wider than the 0.9 handle, so a walker enters the trigger before reaching the solid part.
    Box(root, glm::vec3(1.2F, 0.6F, 1.2F), true);
    root.AddComponent<game::TrapSetUp>();
    auto& snap = root.AddComponent<platform::AudioSource>();
    snap.clip = GameSounds::Clip(GameSounds::kTrapSnap);
  }
  platform::GameObject& handle = *platform::GameObject::Create("Handle", &root);
  handle.SetTag("Usable");
  Box(handle, glm::vec3(0.9F, 0.2F, 0.9F), false);
  Paint(handle, platform::Mesh::Cylinder(0.45F, 0.2F), kTrapColor);
  // The script sits on the root while the solid, Usable collider is on the child handle.
  Sounds(root.AddComponent<game::pickupTrap>()).trapPickupReticle = Hand();
}

// Serves both the placed camera and the one lying in the level, so a placed camera can be
// collected again.
void BuildCamera(platform::GameObject& root) {
  root.SetTag("Usable");
  // Its view first: a camera drawn over the player's, shown while looked through.
  platform::GameObject& view = *platform::GameObject::Create("View", &root);
  // Switched off before its Camera is added, so the view does not take over the screen when the
  // object is created.
  view.SetActive(false);
  // A placed camera stands turned -90 degrees about X; its view turns back to look level along the
  // camera's heading, from in front of the body so it does not look out through its own box.
  view.transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(90.0F, 0.0F, 0.0F))));
  // With the body turned -90 degrees about X, this offset becomes 0.3 along the heading. The body
  // reaches 0.15 that way and its collider 0.2, so the view starts outside both.
  view.transform().SetLocalPosition({0.0F, -0.3F, 0.0F});
  view.AddComponent<platform::Camera>().depth = 1;
  Box(root, glm::vec3(0.4F, 0.4F, 0.4F), false);
  Paint(root, platform::Mesh::Box(glm::vec3(0.3F, 0.3F, 0.5F)), kCameraColor);
  Sounds(root.AddComponent<game::CameraPickup>()).camraPickupReticle = Hand();
}

// Build gives "Meat", "Trap" and "SurveillanceCamera" to the drop scripts; change a name here and
// there together. The handlers capture nothing, so they may run long after this call.
void RegisterTemplates(platform::Engine& engine) {
  engine.prefabs().Register("Meat", [](platform::GameObject& root) { BuildMeat(root, false); });
  engine.prefabs().Register("MeatPickup", [](platform::GameObject& root) { BuildMeat(root, true); });
  engine.prefabs().Register("Trap", [](platform::GameObject& root) { BuildTrap(root, true); });
  engine.prefabs().Register("SurveillanceCamera", [](platform::GameObject& root) { BuildCamera(root); });
}

constexpr int kScanLines = 24;
// The camera view's row: above the middle, where the crosshair was, clear of the touch controls.
constexpr float kCameraRow = 0.6F;
// Button i stands at 0.32 + 0.12 * i across the window, and Stop takes the place of index 3, at
// 0.68. More than three camera buttons would therefore put one on top of Stop.
constexpr float kCameraRowStart = 0.32F;
constexpr float kCameraRowStep = 0.12F;
constexpr glm::vec2 kCameraButton{130.0F, 70.0F};

std::string CameraName(int index) { return "CAM " + std::to_string(index + 1); }

// The position is a fraction of the bar with no offset, so the buttons keep their relative places
// when the window changes size.
platform::GameObject& ToolButton(platform::GameObject& bar, const char* name, glm::vec2 at, const char* label,
                                 std::function<void()> onClick, glm::vec2 size = {150.0F, 70.0F}) {
  return UiBuilder::Button(bar, name, UiBuilder::At(at, {0, 0}, size), label, std::move(onClick)).gameObject();
}

// Over a placed camera's view: a faint tint with scan lines, a frame and which camera it is.
platform::Text& BuildCameraViewFrame(platform::GameObject& bar) {
  platform::Image& view = UiBuilder::Panel(bar, "CameraView", UiBuilder::Fill(), {0, 0, 0, 0});
  // The panel fills the bar, so as a raycast target it would take the clicks meant for the buttons
  // and touch controls.
  view.raycastTarget = false;
  platform::GameObject& root = view.gameObject();
  // Makes one decorative strip that, like the view itself, lets clicks through.
  const auto faint = [&root](std::string name, const UiBuilder::Place& place, glm::vec4 color) {
    UiBuilder::Panel(root, std::move(name), place, color).raycastTarget = false;
  };
  faint("Tint", UiBuilder::Fill(), {0.2F, 0.45F, 0.3F, 0.12F});
  for (int i = 0; i < kScanLines; ++i) {
    // The middle of band i: the first line is at 0.5 / 24, about 0.021, and the last at 23.5 / 24,
    // about 0.979, so none lies on the window's edge.
    const float y = (static_cast<float>(i) + 0.5F) / static_cast<float>(kScanLines);
    faint("ScanLine_" + std::to_string(i), {{0.0F, y}, {1.0F, y}, {0, 0}, {0, 2}}, {0.0F, 0.0F, 0.0F, 0.15F});
  }
  const glm::vec4 frame{1.0F, 1.0F, 1.0F, 0.25F};
  // Each bar stretches along one edge, 6 in from it, and is 12 shorter than the edge, which leaves
  // 6 free at both ends.
  faint("FrameTop", {{0.0F, 1.0F}, {1.0F, 1.0F}, {0, -6}, {-12, 4}}, frame);
  faint("FrameBottom", {{0.0F, 0.0F}, {1.0F, 0.0F}, {0, 6}, {-12, 4}}, frame);
  faint("FrameLeft", {{0.0F, 0.0F}, {0.0F, 1.0F}, {6, 0}, {4, -12}}, frame);
  faint("FrameRight", {{1.0F, 0.0F}, {1.0F, 1.0F}, {-6, 0}, {4, -12}}, frame);
  // Under the top row, between the health bar and the monsters' bars.
  platform::Image& box = UiBuilder::Panel(root, "Label", UiBuilder::At({0.68F, platform::HudOverlay::kTopRow}, {0, -70}, {160, 44}),
                                          UiTheme::Role::Badge);
  box.raycastTarget = false;
  // Starts with the name for index 0; the handlers in BuildCameraControls rewrite it as the view
  // changes.
  platform::Text& label = UiBuilder::Label(box.gameObject(), "Text", UiBuilder::Fill(), CameraName(0), 30);
  label.color = {1.0F, 0.35F, 0.3F, 1.0F};
  root.SetActive(false);
  return label;
}

// Fills the camera tool's fields with the buttons and lists it switches. The objects for looking
// through a camera go into ObjectsForSecondCameras, and the crosshair into ObjectsForCameraView.
void BuildCameraControls(platform::GameObject& bar, game::CameraDrop& drop, platform::GameObject& marker) {
  platform::Ref<game::CameraDrop> tool(&drop);
  platform::Text& viewLabel = BuildCameraViewFrame(bar);
  platform::Ref<platform::Text> label(&viewLabel);
  // Found by name because the frame builder returns its label and not its root; the name must stay
  // the same in both places.
  drop.ObjectsForSecondCameras.emplace_back(bar.Find("CameraView"));
  drop.buttonEnablleCameraControl = &ToolButton(bar, "CameraControlButton", {0.1F, 0.2F}, "Camera", [tool] {
    if (tool) tool->SetCameraControl(true);
  });
  // Shares its place with the Camera button. The pair works as one switch, so just one of them
  // should be active, and this one starts hidden.
  drop.buttonEnablleShootControl = &ToolButton(bar, "ShootControlButton", {0.1F, 0.2F}, "Shoot", [tool] {
    if (tool) tool->SetCameraControl(false);
  });
  drop.buttonPlaceCamera = &ToolButton(bar, "PlaceCameraButton", {0.5F, 0.3F}, "Place", [tool] {
    if (tool) tool->placeCamera();
  });
  // In the tool row, clear of the touch stick's resting place.
  drop.lookFromCamButton = &ToolButton(bar, "LookCamerasButton", {0.58F, 0.2F}, "Look", [tool, label] {
    if (tool) tool->ShowCameraButtons();
    // Puts the caption back to "CAM 1", so the number from an earlier look does not linger.
    if (label) label->text = CameraName(0);
  });
  // The camera view's own row, clear of the readouts above and the tool buttons below.
  platform::GameObject& stop = ToolButton(
      bar, "StopLookingButton", {kCameraRowStart + 3.0F * kCameraRowStep, kCameraRow}, "Stop",
      [tool] {
        if (tool) tool->StopLookingFromCamera();
      },
      kCameraButton);
  // In the same list as the frame, so it comes and goes with the camera view.
  drop.ObjectsForSecondCameras.emplace_back(&stop);
  for (int i = 0; i < ToolContent::kCameraButtons; ++i) {
    const glm::vec2 at{kCameraRowStart + kCameraRowStep * static_cast<float>(i), kCameraRow};
    platform::GameObject& button = ToolButton(bar, ("CamButton_" + std::to_string(i)).c_str(), at,
                                              ("Cam " + std::to_string(i + 1)).c_str(),
                                              [tool, label, i] {
                                                // The index is zero based here and in cameraButtons,
                                                // while the texts count from one: i = 1 looks from
                                                // the second camera and shows "CAM 2".
                                                if (tool) tool->LookFromPlacedCameras(i);
                                                if (label) label->text = CameraName(i);
                                              },
                                              kCameraButton);
    drop.cameraButtons.emplace_back(&button);
    // Only the view from the cameras has them: Stop hides them with the rest of it.
    drop.ObjectsForSecondCameras.emplace_back(&button);
    button.SetActive(false);
  }
  // A bar without a crosshair is accepted; the list is then left without that entry.
  if (platform::Transform* crosshair = bar.transform().Find("Crosshair")) {
    drop.ObjectsForCameraView.emplace_back(&crosshair->gameObject());
  }
  // Needs the Place button created above and the indicator that BuildMarker adds; neither is
  // checked.
  marker.GetComponent<game::CameraPositionIndicator>()->placeCamera =
      drop.buttonPlaceCamera->GetComponent<platform::Button>();
  // The starting state is shooting: Camera and Look stay visible, while Shoot, Place and Stop wait
  // until the tool shows them.
  drop.buttonEnablleShootControl->SetActive(false);
  drop.buttonPlaceCamera->SetActive(false);
  stop.SetActive(false);
  drop.selectedCamera = std::make_shared<platform::Sprite>(CameraButtonArt::kSelected);
  drop.UnSelectedCamera = std::make_shared<platform::Sprite>(CameraButtonArt::kUnselected);
}

// A child of the player, so it moves and turns with them and stays 2.2 ahead, marking where a
// camera would go.
platform::GameObject& BuildMarker(platform::GameObject& player) {
  platform::GameObject& marker = *platform::GameObject::Create("CameraMarker", &player);
  marker.transform().SetLocalPosition({0.0F, 0.0F, 2.2F});
  // A trigger on the ignored layer, so it neither blocks walking nor catches rays that skip that
  // layer.
  Box(marker, glm::vec3(0.6F, 0.6F, 0.6F), true).layer = platform::Collider::kIgnoreRaycastLayer;
  marker.AddComponent<platform::ParticleSystem>();
  marker.AddComponent<game::CameraPositionIndicator>();
  marker.SetActive(false);
  return marker;
}

}  // namespace

// Needs a current engine, since the templates go into its prefab registry, and a HUD whose object
// can carry the buttons.
void ToolContent::Build(platform::PlayerController& player, game::GamePenals_controler& hud) {
  RegisterTemplates(platform::Engine::Current());
  platform::GameObject& playerObject = player.gameObject();
  // Far enough ahead that a trap put down here (its trigger reaches 0.6 round it) never
  // touches the player's capsule, whichever way they face.
  platform::GameObject& spawn = *platform::GameObject::Create("ToolSpawn", &playerObject);
  // The trap's trigger is 1.2 wide, so a side reaches back to 0.9 from the player's centre. Even a
  // corner, about 0.85 out, stays about 0.65 away.
  spawn.transform().SetLocalPosition({0.0F, 0.0F, 1.5F});

  auto& meat = playerObject.AddComponent<game::DropMeat>();
  meat.meatToSpawn = "Meat";
  meat.spawnPosition = &spawn;
  meat.dropSound = GameSounds::Clip(GameSounds::kMeatDrop);
  auto& trap = playerObject.AddComponent<game::DropTrap>();
  trap.trapToSpawn = "Trap";
  trap.spawnPosition = &spawn;
  auto& cameras = playerObject.AddComponent<game::CameraDrop>();
  cameras.cameraToSpawn = "SurveillanceCamera";
  // Made before the controls, because BuildCameraControls takes this marker and connects it to the
  // Place button.
  cameras.cameraDropPosition = &BuildMarker(playerObject);
  cameras.myCamera = player.camera();
  // A player without a rack is accepted, and weaponController then keeps its default.
  if (platform::WeaponRack* rack = player.weapons()) cameras.weaponController = &rack->gameObject();

  platform::GameObject& canvas = hud.gameObject();
  platform::Transform* barTransform = canvas.transform().Find("HUD");
  // Without a HUD child the buttons go straight onto the canvas.
  platform::GameObject& bar = barTransform != nullptr ? barTransform->gameObject() : canvas;
  platform::Ref<game::DropMeat> meatTool(&meat);
  platform::Ref<game::DropTrap> trapTool(&trap);
  // The tool row runs at 0.1, 0.26, 0.42 and 0.58 across, in steps of 0.16, so a new tool's place
  // should follow that spacing.
  ToolButton(bar, "MeatButton", {0.26F, 0.2F}, "Meat", [meatTool] {
    if (meatTool) meatTool->PlaceMeat();
  });
  ToolButton(bar, "TrapButton", {0.42F, 0.2F}, "Trap", [trapTool] {
    if (trapTool) trapTool->PlaceTrap();
  });
  BuildCameraControls(bar, cameras, *cameras.cameraDropPosition);
}

// Sets one of each item close to the start point. It calls the body builders directly, so it does
// not depend on the registered templates.
void ToolContent::PlacePickups(platform::GameObject& level, float startX, float startZ) {
  auto at = [startX, startZ](float dx, float dz) {
    // Samples the ground under the item and not under the start, so items on a slope neither sink
    // nor float. The 0.2 lifts the centre: meat 0.3 high has its underside 0.05 above the ground.
    return glm::vec3(startX + dx, GameMap::HeightAt(startX + dx, startZ + dz) + 0.2F, startZ + dz);
  };
  platform::GameObject& meat = *platform::GameObject::Create("MeatPickup", &level);
  meat.transform().SetPosition(at(1.2F, 1.5F));
  BuildMeat(meat, true);
  platform::GameObject& trap = *platform::GameObject::Create("TrapPickup", &level);
  trap.transform().SetPosition(at(-1.2F, 1.5F));
  BuildTrap(trap, false);
  platform::GameObject& camera = *platform::GameObject::Create("CameraPickup", &level);
  camera.transform().SetPosition(at(0.0F, 2.0F));
  BuildCamera(camera);
}

void ToolContent::PlaceZones(platform::GameObject& map) {
  struct Zone {
    const char* name;
    float x;
    float z;
    glm::vec3 size;
  };
  constexpr Zone kZones[] = {{"Bush_0", 20.0F, -15.0F, {4.0F, 2.0F, 4.0F}},
                             {"Bush_1", -30.0F, 25.0F, {5.0F, 2.0F, 3.0F}},
                             {"TallGrass_0", 40.0F, 35.0F, {8.0F, 1.5F, 8.0F}}};
  for (const Zone& zone : kZones) {
    platform::GameObject& object = *platform::GameObject::Create(zone.name, &map);
    // Half the height is added because the box is centred on its object: Bush_0 is 2 high, so its
    // centre goes 1 above the ground.
    object.transform().SetPosition({zone.x, GameMap::HeightAt(zone.x, zone.z) + zone.size.y * 0.5F, zone.z});
    // A trigger lets the player walk in, and the layer lets rays that ignore it pass through the
    // leaves.
    Box(object, zone.size, true).layer = platform::Collider::kIgnoreRaycastLayer;
    Paint(object, platform::Mesh::Box(zone.size), kBushColor);
    object.AddComponent<game::InvisiblePlayer>();
    // Walkers go round a hiding place rather than through it.
    object.AddComponent<platform::NavMeshObstacle>();
  }
  platform::GameObject& ledge = *platform::GameObject::Create("ClimbLedge", &map);
  ledge.transform().SetPosition({-45.0F, GameMap::HeightAt(-45.0F, -40.0F) + 1.0F, -40.0F});
  platform::BoxCollider& ledgeBox = Box(ledge, glm::vec3(3.0F, 0.4F, 3.0F), false);
  // The ledge starts with its collider off, so there is nothing to stand on until the climb
  // trigger turns to it.
  ledgeBox.SetEnabled(false);
  platform::GameObject& edge = *platform::GameObject::Create("ClimbTrigger", &map);
  edge.transform().SetPosition({-45.0F, GameMap::HeightAt(-45.0F, -43.0F) + 1.0F, -43.0F});
  Box(edge, glm::vec3(3.0F, 2.0F, 1.0F), true).layer = platform::Collider::kIgnoreRaycastLayer;
  // The trigger covers z -43.5 to -42.5 and the ledge starts at -41.5, so the player meets the
  // trigger first when coming from that side. Moving one means moving the other.
  edge.AddComponent<game::EdgeClimbTriggerActivate>().triggerToActivate = &ledgeBox;
}

}  // namespace scenes
