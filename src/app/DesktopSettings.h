#pragma once
// The desktop player's own settings (window size, fullscreen, mouse
// sensitivity, invert-Y, master volume), kept in the preference store under
// keys of their own ("hunt.settings." ...) that no game key can collide with.
// Values out of range read as their defaults.

namespace app {

struct DesktopSettings {
  static constexpr const char* kWindowWidth = "hunt.settings.window_width";
  static constexpr const char* kWindowHeight = "hunt.settings.window_height";
  static constexpr const char* kFullscreen = "hunt.settings.fullscreen";
  static constexpr const char* kSensitivity = "hunt.settings.mouse_sensitivity_percent";
  static constexpr const char* kInvertY = "hunt.settings.invert_y";
  static constexpr const char* kVolume = "hunt.settings.master_volume_percent";

  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  float sensitivity = 1.0F;  // 0.1 .. 5
  bool invertY = false;
  float volume = 1.0F;  // 0 .. 1

  // Reads from and writes to the installed preference store.
  static DesktopSettings Load();
  void Save() const;
};

}  // namespace app
