/*
 * Makes a camera object something the player can collect. Start lets the player walk through it
 * and turns it by his position; PickUpItem adds it to the user's ToolBelt, or plays fullSound when
 * the stock is at its maximum. Both refresh the camera counter through ToolPickup.
 */
#include "hunting/CameraPickup.h"

#include <algorithm>

#include "hunting/CameraDrop.h"
#include "hunting/ToolPickup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "hunting/ToolBelt.h"
#include "platform/kit/PlayerController.h"

namespace game {

void CameraPickup::Start() {
  myTransform = &transform();
  FPSPlayerComponent = ToolPickup::FindPlayer();
  ToolPickup::LetPlayerWalkThrough(gameObject(), FPSPlayerComponent.get());
  if (FPSPlayerComponent) {
    myTransform->LookAt(FPSPlayerComponent->transform().position());
    // LookAt serves only to find the heading. Pitch and roll are then set outright and the heading
    // is turned back a quarter: 120 degrees becomes 30.
    const float heading = myTransform->eulerAngles().y;
    myTransform->SetEulerAngles({-90.0F, heading - 90.0F, 0.0F});
  }
  ToolPickup::RefreshCounter(Tool::Camera, FPSPlayerComponent.get());
}

void CameraPickup::PickUpItem(platform::GameObject& user) {
  FPSPlayerComponent = user.GetComponent<platform::PlayerController>();
  // The viewing list is static in CameraDrop, so the entry is found by comparing object addresses;
  // a camera that was never placed matches nothing.
  std::erase_if(CameraDrop::spawnedCameras,
                [this](const platform::Ref<platform::GameObject>& camera) { return camera.get() == &gameObject(); });
  platform::PlayerController* player = FPSPlayerComponent.get();
  if (player == nullptr) return;
  ToolBelt& belt = ToolBelt::Of(*player);
  if (belt.cameraInHand >= belt.maximumCameras) {
    ToolPickup::PlaySound(fullSound, gameObject());
    return;
  }
  belt.cameraInHand += 1;
  ToolPickup::PlaySound(pickupSound, gameObject());
  if (removeOnUse) ToolPickup::ReleaseAndDestroy(gameObject());
  ToolPickup::RefreshCounter(Tool::Camera, player);
}

}  // namespace game
