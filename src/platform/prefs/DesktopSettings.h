#pragma once
// The desktop player's own settings (window size, fullscreen, mouse
// sensitivity, invert-Y, master volume), kept in the preference store under
// keys of their own ("hunt.settings." ...) that no game key can collide with.
// Values out of range read as their defaults. Every write through this class
// moves a change counter, so the desktop runner re-reads the settings only
// after something changed them (the settings panel, F11, a resize) instead of
// reading six keys every frame. Main thread only.

#include <cstdint>

namespace platform {

struct DesktopSettings {
  static constexpr const char* kWindowWidth = "hunt.settings.window_width";
  static constexpr const char* kWindowHeight = "hunt.settings.window_height";
  static constexpr const char* kFullscreen = "hunt.settings.fullscreen";
  static constexpr const char* kSensitivity = "hunt.settings.mouse_sensitivity_percent";
  static constexpr const char* kInvertY = "hunt.settings.invert_y";
  static constexpr const char* kVolume = "hunt.settings.master_volume_percent";

  // The stored percentages' ranges.
  static constexpr int kSensitivityMinPercent = 10;
  static constexpr int kSensitivityMaxPercent = 500;
  static constexpr int kVolumeMinPercent = 0;
  static constexpr int kVolumeMaxPercent = 100;

  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  float sensitivity = 1.0F;  // 0.1 .. 5
  bool invertY = false;
  float volume = 1.0F;  // 0 .. 1

  // Reads from and writes to the installed preference store.
  static DesktopSettings Load();
  void Save() const;

  // One setting at a time, as the player or the window changes it; percentages are clamped to their range.
  static void StoreWindowSize(int width, int height);
  static void StoreFullscreen(bool on);
  static void StoreSensitivityPercent(int percent);
  static void StoreInvertY(bool on);
  static void StoreVolumePercent(int percent);

  // The loaded values as the percentages they are stored as.
  int sensitivityPercent() const;
  int volumePercent() const;

  // Moves on every write above; a reader compares it with the value it last saw.
  static std::uint64_t Version();
};

}  // namespace platform
