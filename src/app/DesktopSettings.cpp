/*
 * Keeps the desktop settings as whole numbers in the preference store: Load() range-checks each
 * key as it reads, and Save() writes the same keys back, flags as 0 or 1 and fractions as
 * percentages.
 */
#include "app/DesktopSettings.h"

#include <cmath>

#include "platform/prefs/PlayerPrefs.h"

namespace app {
namespace {

// Falls back rather than clamping: a stored sensitivity of 600 reads as 100, not 500.
int Ranged(const char* key, int fallback, int low, int high) {
  const int value = platform::PlayerPrefs::GetInt(key, fallback);
  return value < low || value > high ? fallback : value;
}

// Rounds instead of truncating, so a percentage that Load() divided by 100 is written back
// unchanged.
int Percent(float value) { return static_cast<int>(std::lround(value * 100.0F)); }

}  // namespace

DesktopSettings DesktopSettings::Load() {
  DesktopSettings settings;
  settings.windowWidth = Ranged(kWindowWidth, settings.windowWidth, 640, 7680);
  settings.windowHeight = Ranged(kWindowHeight, settings.windowHeight, 360, 4320);
  settings.fullscreen = Ranged(kFullscreen, 0, 0, 1) == 1;
  settings.sensitivity = static_cast<float>(Ranged(kSensitivity, 100, 10, 500)) / 100.0F;
  settings.invertY = Ranged(kInvertY, 0, 0, 1) == 1;
  settings.volume = static_cast<float>(Ranged(kVolume, 100, 0, 100)) / 100.0F;
  return settings;
}

void DesktopSettings::Save() const {
  platform::PlayerPrefs::SetInt(kWindowWidth, windowWidth);
  platform::PlayerPrefs::SetInt(kWindowHeight, windowHeight);
  platform::PlayerPrefs::SetInt(kFullscreen, fullscreen ? 1 : 0);
  platform::PlayerPrefs::SetInt(kSensitivity, Percent(sensitivity));
  platform::PlayerPrefs::SetInt(kInvertY, invertY ? 1 : 0);
  platform::PlayerPrefs::SetInt(kVolume, Percent(volume));
}

}  // namespace app
