#pragma once
// A viewpoint for the renderer. Camera::main() is the first enabled camera on
// an active object tagged "MainCamera" (the player's view); Camera::View() is
// the one the window shows: the highest depth, a "MainCamera" first among equals.
// Both are asked every frame, so they read a list of the enabled cameras (a
// camera joins it in OnEnable), never a walk over every loaded component.

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"

namespace platform {

class Camera : public Behaviour {
 public:
  ~Camera() override;

  float fieldOfView = 60.0F;  // vertical, degrees
  float nearClipPlane = 0.1F;
  float farClipPlane = 1000.0F;
  glm::vec4 backgroundColor{0.5F, 0.7F, 0.9F, 1.0F};
  int depth = 0;  // higher draws later

  static Camera* main();
  static Camera* View();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
