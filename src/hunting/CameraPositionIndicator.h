#pragma once
// On the camera placement marker: the place button is usable, and the
// marker's particles green, only while the marker touches the terrain.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class ParticleSystem;
}  // namespace platform

namespace game {

class CameraPositionIndicator : public platform::Behaviour {
 public:
  static constexpr const char* kTerrainName = "Scene_03_Terrain";

  platform::Ref<platform::Button> placeCamera;

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  void Show(bool onTerrain);

  platform::Ref<platform::ParticleSystem> particleSyatem;
};

}  // namespace game
