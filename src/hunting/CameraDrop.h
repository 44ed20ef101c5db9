#pragma once
// On the player: the surveillance camera tool. Switches between shooting and
// camera control (gun away, placement marker and place button shown), places
// cameras from the stock on the marker, and lets the player look through any
// placed camera, one button per camera, until he stops looking.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
class GameObject;
class PlayerController;
class Sprite;
}  // namespace platform

namespace game {

class CameraDrop : public platform::Behaviour {
 public:
  static constexpr float kWeaponReturnDelay = 0.2F;

  // The player's weapon object (carries the weapon rack); scene data.
  platform::Ref<platform::GameObject> weaponController;
  platform::Ref<platform::GameObject> buttonEnablleCameraControl;
  platform::Ref<platform::GameObject> buttonEnablleShootControl;
  platform::Ref<platform::GameObject> buttonZoom;
  platform::Ref<platform::GameObject> buttonReload;
  platform::Ref<platform::GameObject> buttonSwitchWeapon;
  platform::Ref<platform::GameObject> buttonPlaceCamera;
  platform::Ref<platform::GameObject> buttonShoot1;
  platform::Ref<platform::GameObject> buttonShoot2;
  platform::Ref<platform::GameObject> lookFromCamButton;
  platform::Ref<platform::GameObject> cameraDropPosition;
  std::string cameraToSpawn;
  // The placed cameras in placement order, shared by the whole game scene.
  static inline std::vector<platform::Ref<platform::GameObject>> spawnedCameras;
  std::vector<platform::Ref<platform::GameObject>> ObjectsForCameraView;
  std::vector<platform::Ref<platform::GameObject>> ObjectsForSecondCameras;
  std::vector<platform::Ref<platform::GameObject>> cameraButtons;
  platform::Ref<platform::Camera> myCamera;
  std::shared_ptr<const platform::Sprite> selectedCamera;
  std::shared_ptr<const platform::Sprite> UnSelectedCamera;

  // Button operations.
  void SetCameraControl(bool value);
  void placeCamera();  // NOLINT(readability-identifier-naming)
  void ShowCameraButtons();
  void LookFromPlacedCameras(int index);
  void StopLookingFromCamera();

  // Placed cameras still in the world, in placement order.
  static std::size_t PlacedCount();

  void Start() override;

 private:
  void EnableWeapon();
  void SelectWeapon(int index);
  static void SetViews(bool active);

  platform::Ref<platform::PlayerController> playerComponent;
  int weaponIndexInUse = 0;
};

}  // namespace game
