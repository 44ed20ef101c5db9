#pragma once
// The desktop player's own settings (window size, fullscreen, mouse
// sensitivity, invert-Y, master and effects volume, field of view, vsync,
// render scale, the FPS readout), kept in the preference store under
// keys of their own (the app's key prefix, then "settings.") that no game key
// can collide with.
// Values out of range read as their defaults (and are logged). Every write through this class
// moves a change counter, so the desktop runner re-reads the settings only
// after something changed them (the settings panel, F11, a resize) instead of
// reading six keys every frame. Main thread only.

#include <cstdint>
#include <string>

namespace platform {

struct DesktopSettings {
  // The settings' names; Key() gives the stored key.
  static constexpr const char* kWindowWidth = "window_width";
  static constexpr const char* kWindowHeight = "window_height";
  static constexpr const char* kFullscreen = "fullscreen";
  static constexpr const char* kSensitivity = "mouse_sensitivity_percent";
  static constexpr const char* kInvertY = "invert_y";
  static constexpr const char* kVolume = "master_volume_percent";
  static constexpr const char* kEffectsVolume = "effects_volume_percent";
  static constexpr const char* kFieldOfView = "field_of_view_degrees";
  static constexpr const char* kVsync = "vsync";
  static constexpr const char* kRenderScale = "render_scale_percent";
  static constexpr const char* kShowFps = "show_fps";

  // The largest window a start opens; a resize past it stores the nearest. The smallest is the
  // smallest window the UI is laid out for (UiLayout); a stored size under it opens at it.
  static constexpr int kWindowMaxWidth = 7680;
  static constexpr int kWindowMaxHeight = 4320;

  // The stored percentages' ranges.
  static constexpr int kSensitivityMinPercent = 10;
  static constexpr int kSensitivityMaxPercent = 500;
  static constexpr int kVolumeMinPercent = 0;
  static constexpr int kVolumeMaxPercent = 100;
  static constexpr int kFieldOfViewMin = 60;
  static constexpr int kFieldOfViewMax = 110;
  static constexpr int kRenderScaleMinPercent = 50;
  static constexpr int kRenderScaleMaxPercent = 100;

  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  float sensitivity = 1.0F;  // 0.1 .. 5
  bool invertY = false;
  float volume = 1.0F;         // 0 .. 1, every sound
  float effectsVolume = 1.0F;  // 0 .. 1, the game's sound effects, under the master volume
  int fieldOfView = 75;        // the player's view, vertical degrees
  bool vsync = true;
  float renderScale = 1.0F;  // 0.5 .. 1: the world's share of the window's pixels on each side
  bool showFps = false;

  // The preference key a setting is stored under: <app key prefix>settings.<name>.
  static std::string Key(const char* name);

  // Reads from and writes to the installed preference store.
  static DesktopSettings Load();
  void Save() const;

  // One setting at a time, as the player or the window changes it; percentages
  // and the window size are clamped to their range.
  static void StoreWindowSize(int width, int height);
  static void StoreFullscreen(bool on);
  static void StoreSensitivityPercent(int percent);
  static void StoreInvertY(bool on);
  static void StoreVolumePercent(int percent);
  static void StoreEffectsVolumePercent(int percent);
  static void StoreFieldOfView(int degrees);
  static void StoreVsync(bool on);
  static void StoreRenderScalePercent(int percent);
  static void StoreShowFps(bool on);

  // The loaded values as the percentages they are stored as.
  int sensitivityPercent() const;
  int volumePercent() const;
  int effectsVolumePercent() const;
  int renderScalePercent() const;

  // Moves on every write above; a reader compares it with the value it last saw.
  static std::uint64_t Version();
};

}  // namespace platform
