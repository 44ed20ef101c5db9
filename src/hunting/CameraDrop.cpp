/*
 * Runs the camera tool as two separate switches: SetCameraControl swaps the shooting controls for
 * the placement ones, and ShowCameraButtons swaps the player's view for those of the placed
 * cameras. placeCamera links them by turning stock from the ToolBelt into entries of the static
 * spawnedCameras list. Button i stands for entry i of that list, so its order decides which camera
 * a button shows. PlacedCount removes dead entries and has to run before an index is used.
 */
#include "hunting/CameraDrop.h"

#include <algorithm>
#include <sstream>

#include "hunting/ToolPickup.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "hunting/ToolBelt.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool active) {
  for (const auto& object : objects) SetActive(object, active);
}

// A camera's view is its first child object; null when it has no children.
platform::GameObject* ViewOf(platform::GameObject& camera) {
  platform::Transform* first = camera.transform().GetChild(0);
  return first == nullptr ? nullptr : &first->gameObject();
}

std::string Decimal(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

// The list is static and outlives this component, so entries from an earlier scene are dropped
// here.
void CameraDrop::Start() {
  spawnedCameras.clear();
  playerComponent = GetComponent<platform::PlayerController>();
}

// Removing an entry moves later ones down: if the first of three cameras is gone, the one at index
// 1 is now at 0. An index is therefore good only until the next call.
std::size_t CameraDrop::PlacedCount() {
  // Cameras destroyed by other means drop out of the list.
  std::erase_if(spawnedCameras, [](const platform::Ref<platform::GameObject>& camera) { return !camera; });
  return spawnedCameras.size();
}

void CameraDrop::SelectWeapon(int index) {
  if (!weaponController) return;
  if (auto* rack = weaponController->GetComponent<platform::WeaponRack>()) {
    // The routine is started on this component, not on the rack, whose object SetCameraControl may
    // deactivate right afterwards.
    StartRoutine(rack->SelectWeapon(index, false, false));
  }
}

void CameraDrop::EnableWeapon() { SelectWeapon(weaponIndexInUse); }

void CameraDrop::SetCameraControl(bool value) {
  // Camera control needs at least one camera in stock; leaving it is possible at any time.
  if (value && (!playerComponent || ToolBelt::Of(*playerComponent).cameraInHand <= 0)) return;
  if (value) {
    const platform::WeaponRack* rack =
        weaponController ? weaponController->GetComponent<platform::WeaponRack>() : nullptr;
    // Remembered before weapon 0 is selected, so that EnableWeapon can bring the same weapon back.
    weaponIndexInUse = rack != nullptr ? rack->currentWeapon : 0;
    SelectWeapon(0);
  } else {
    // The weapon object is activated below in this same call; its weapon is selected only after
    // the delay.
    Invoke("EnableWeapon", kWeaponReturnDelay, [this] { EnableWeapon(); });
  }
  for (const auto* object : {&weaponController, &buttonEnablleCameraControl, &buttonZoom, &buttonReload,
                             &buttonSwitchWeapon, &buttonShoot1, &buttonShoot2, &lookFromCamButton}) {
    SetActive(*object, !value);
  }
  for (const auto* object : {&cameraDropPosition, &buttonEnablleShootControl, &buttonPlaceCamera}) {
    SetActive(*object, value);
  }
}

void CameraDrop::placeCamera() {
  if (!playerComponent || ToolBelt::Of(*playerComponent).cameraInHand < 1) {
    SetCameraControl(false);
    return;
  }
  const float yaw = playerComponent->yaw();
  platform::Debug::Log("Rotation: " + Decimal(yaw));
  const glm::vec3 marker = cameraDropPosition ? cameraDropPosition->transform().position() : transform().position();
  platform::GameObject* camera = platform::Object::Instantiate(cameraToSpawn, marker + glm::vec3(0.0F, 1.0F, 0.0F));
  // A template that cannot be built costs nothing from the stock.
  if (camera == nullptr) return;
  // The yaw follows the player's heading, while the fixed -90 pitch applies to every placed
  // camera.
  camera->transform().SetEulerAngles({-90.0F, yaw, 0.0F});
  ToolBelt::Of(*playerComponent).cameraInHand -= 1;
  ToolPickup::RefreshCounter(Tool::Camera, playerComponent.get());
  // Placing the last camera ends camera control: stock 1 becomes 0, the counter is refreshed, then
  // the shooting controls return.
  if (ToolBelt::Of(*playerComponent).cameraInHand <= 0) SetCameraControl(false);
  spawnedCameras.emplace_back(camera);
}

void CameraDrop::ShowCameraButtons() {
  const std::size_t placed = PlacedCount();
  if (placed == 0) return;
  SetAll(ObjectsForCameraView, false);
  SetAll(ObjectsForSecondCameras, true);
  // With three buttons and two cameras, buttons 0 and 1 show and button 2 hides. Cameras beyond
  // the number of buttons get none.
  for (std::size_t i = 0; i < cameraButtons.size(); ++i) SetActive(cameraButtons[i], i < placed);
  LookFromPlacedCameras(0);
}

void CameraDrop::SetViews(bool active) {
  for (const auto& camera : spawnedCameras) {
    if (!camera) continue;
    if (platform::GameObject* view = ViewOf(*camera)) view->SetActive(active);
  }
}

void CameraDrop::LookFromPlacedCameras(int index) {
  // The negative test comes before the cast, which would turn -1 into a huge index. PlacedCount
  // prunes first, so the entry used below is a live camera.
  if (index < 0 || static_cast<std::size_t>(index) >= PlacedCount()) return;
  // All views go off before the chosen one goes on, so at most one placed camera is active.
  SetViews(false);
  if (platform::GameObject* view = ViewOf(*spawnedCameras[static_cast<std::size_t>(index)])) view->SetActive(true);
  for (std::size_t i = 0; i < cameraButtons.size(); ++i) {
    if (!cameraButtons[i]) continue;
    auto* image = cameraButtons[i]->GetComponent<platform::Image>();
    if (image != nullptr) image->sprite = static_cast<int>(i) == index ? selectedCamera : UnSelectedCamera;
  }
}

void CameraDrop::StopLookingFromCamera() {
  SetViews(false);
  if (myCamera) myCamera->SetEnabled(true);
  SetAll(ObjectsForCameraView, true);
  SetAll(ObjectsForSecondCameras, false);
}

}  // namespace game
