/*
 * Reads the player's settings from the preference store and writes them back, each as an integer
 * under a prefixed key. Reads pass through Ranged, which replaces an out-of-range number with a
 * default, while the single-setting writers clamp before they store. Store is the one path for
 * writes and also moves the counter that Version reports. Nothing here calls PlayerPrefs::Save, so
 * a caller that wants the values flushed must do that itself.
 */
#include "platform/prefs/DesktopSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/core/AppIdentity.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UiLayout.h"

namespace platform {
namespace {

// A function-local static starts at 0 on first use and is not persisted, so its values only
// compare within one run.
std::uint64_t& Changes() {
  static std::uint64_t changes = 0;
  return changes;
}

// A hand-edited or damaged store must not give a 500 degree view; the default stands in and the log says so.
int Ranged(const char* name, int fallback, int low, int high) {
  // The bad number stays in the store, so each later read logs again until something overwrites
  // it. A field of view of 500 fails 60..110 and reads as 75.
  const std::string key = DesktopSettings::Key(name);
  const int value = PlayerPrefs::GetInt(key, fallback);
  if (value >= low && value <= high) return value;
  Debug::LogWarning("Preference store: " + key + " holds " + std::to_string(value) + ", outside " +
                    std::to_string(low) + ".." + std::to_string(high) + "; " + std::to_string(fallback) + " is used");
  return fallback;
}

// Only 0 and 1 are accepted; a stored 2 is logged and gives the fallback.
bool Switch(const char* name, bool fallback) { return Ranged(name, fallback ? 1 : 0, 0, 1) == 1; }

// Stored percentages become factors: 250 reads as 2.5.
float Fraction(const char* name, int fallbackPercent, int lowPercent, int highPercent) {
  return static_cast<float>(Ranged(name, fallbackPercent, lowPercent, highPercent)) / 100.0F;
}

// A size stored by an older build, whose windows could be smaller, opens at the smallest window.
int WindowSide(const char* name, int fallback, int smallest, int largest) {
  // The range starts at 1, not at `smallest`, so a small positive size is raised rather than
  // replaced. A width of 0 or 8000 is out of range and gives the fallback of 1280.
  return std::max(Ranged(name, fallback, 1, largest), smallest);
}

// Rounds because the float product can land just under a whole percent, which a bare cast would
// cut to one less.
int Percent(float value) { return static_cast<int>(std::lround(value * 100.0F)); }

void Store(const char* name, int value) {
  PlayerPrefs::SetInt(DesktopSettings::Key(name), value);
  // Counts writes, not differences: storing the same value again still moves it.
  ++Changes();
}

}  // namespace

std::string DesktopSettings::Key(const char* name) { return AppIdentity::Current().keyPrefix + "settings." + name; }

DesktopSettings DesktopSettings::Load() {
  // The member defaults serve as fallbacks for the window size and field of view; the other
  // fallbacks are spelled out below and have to agree with the header.
  DesktopSettings settings;
  settings.windowWidth = WindowSide(kWindowWidth, settings.windowWidth, UiLayout::kSmallestWindowWidth, kWindowMaxWidth);
  settings.windowHeight =
      WindowSide(kWindowHeight, settings.windowHeight, UiLayout::kSmallestWindowHeight, kWindowMaxHeight);
  settings.fullscreen = Switch(kFullscreen, false);
  settings.sensitivity = Fraction(kSensitivity, 100, kSensitivityMinPercent, kSensitivityMaxPercent);
  settings.invertY = Switch(kInvertY, false);
  settings.volume = Fraction(kVolume, 100, kVolumeMinPercent, kVolumeMaxPercent);
  settings.effectsVolume = Fraction(kEffectsVolume, 100, kVolumeMinPercent, kVolumeMaxPercent);
  settings.fieldOfView = Ranged(kFieldOfView, settings.fieldOfView, kFieldOfViewMin, kFieldOfViewMax);
  settings.vsync = Switch(kVsync, true);
  settings.renderScale = Fraction(kRenderScale, 100, kRenderScaleMinPercent, kRenderScaleMaxPercent);
  settings.showFps = Switch(kShowFps, false);
  return settings;
}

// Makes eleven separate writes, so the counter moves by eleven; readers should test it for
// inequality, not for a step of one.
void DesktopSettings::Save() const {
  StoreWindowSize(windowWidth, windowHeight);
  StoreFullscreen(fullscreen);
  Store(kSensitivity, sensitivityPercent());
  StoreInvertY(invertY);
  Store(kVolume, volumePercent());
  StoreEffectsVolumePercent(effectsVolumePercent());
  StoreFieldOfView(fieldOfView);
  StoreVsync(vsync);
  StoreRenderScalePercent(renderScalePercent());
  StoreShowFps(showFps);
}

void DesktopSettings::StoreWindowSize(int width, int height) {
  // Clamping keeps the nearest usable size: 9000 is stored as 7680, whereas an unclamped 9000
  // would read back as the default.
  Store(kWindowWidth, std::clamp(width, UiLayout::kSmallestWindowWidth, kWindowMaxWidth));
  Store(kWindowHeight, std::clamp(height, UiLayout::kSmallestWindowHeight, kWindowMaxHeight));
}

void DesktopSettings::StoreFullscreen(bool on) { Store(kFullscreen, on ? 1 : 0); }

void DesktopSettings::StoreSensitivityPercent(int percent) {
  Store(kSensitivity, std::clamp(percent, kSensitivityMinPercent, kSensitivityMaxPercent));
}

void DesktopSettings::StoreInvertY(bool on) { Store(kInvertY, on ? 1 : 0); }

void DesktopSettings::StoreVolumePercent(int percent) {
  Store(kVolume, std::clamp(percent, kVolumeMinPercent, kVolumeMaxPercent));
}

void DesktopSettings::StoreEffectsVolumePercent(int percent) {
  Store(kEffectsVolume, std::clamp(percent, kVolumeMinPercent, kVolumeMaxPercent));
}

void DesktopSettings::StoreFieldOfView(int degrees) {
  Store(kFieldOfView, std::clamp(degrees, kFieldOfViewMin, kFieldOfViewMax));
}

void DesktopSettings::StoreVsync(bool on) { Store(kVsync, on ? 1 : 0); }

void DesktopSettings::StoreRenderScalePercent(int percent) {
  Store(kRenderScale, std::clamp(percent, kRenderScaleMinPercent, kRenderScaleMaxPercent));
}

void DesktopSettings::StoreShowFps(bool on) { Store(kShowFps, on ? 1 : 0); }

int DesktopSettings::sensitivityPercent() const { return Percent(sensitivity); }

int DesktopSettings::volumePercent() const { return Percent(volume); }

int DesktopSettings::effectsVolumePercent() const { return Percent(effectsVolume); }

int DesktopSettings::renderScalePercent() const { return Percent(renderScale); }

std::uint64_t DesktopSettings::Version() { return Changes(); }

}  // namespace platform
