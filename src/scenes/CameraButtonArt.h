#pragma once
// The camera tool's per-camera buttons, drawn in code: the selected one
// framed, the others dimmed, so the button's own label stays readable on them.

namespace scenes {

struct CameraButtonArt {
  static constexpr const char* kSelected = "SelectedCamera";
  static constexpr const char* kUnselected = "UnSelectedCamera";

  // Adds both pictures to the renderer's art.
  static void Add();
};

}  // namespace scenes
