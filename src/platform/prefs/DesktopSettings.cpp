#include "platform/prefs/DesktopSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/core/AppIdentity.h"
#include "platform/prefs/PlayerPrefs.h"

namespace platform {
namespace {

std::uint64_t& Changes() {
  static std::uint64_t changes = 0;
  return changes;
}

int Ranged(const char* name, int fallback, int low, int high) {
  const int value = PlayerPrefs::GetInt(DesktopSettings::Key(name), fallback);
  return value < low || value > high ? fallback : value;
}

int Percent(float value) { return static_cast<int>(std::lround(value * 100.0F)); }

void Store(const char* name, int value) {
  PlayerPrefs::SetInt(DesktopSettings::Key(name), value);
  ++Changes();
}

}  // namespace

std::string DesktopSettings::Key(const char* name) { return AppIdentity::Current().keyPrefix + "settings." + name; }

DesktopSettings DesktopSettings::Load() {
  DesktopSettings settings;
  settings.windowWidth = Ranged(kWindowWidth, settings.windowWidth, 640, 7680);
  settings.windowHeight = Ranged(kWindowHeight, settings.windowHeight, 360, 4320);
  settings.fullscreen = Ranged(kFullscreen, 0, 0, 1) == 1;
  settings.sensitivity =
      static_cast<float>(Ranged(kSensitivity, 100, kSensitivityMinPercent, kSensitivityMaxPercent)) / 100.0F;
  settings.invertY = Ranged(kInvertY, 0, 0, 1) == 1;
  settings.volume = static_cast<float>(Ranged(kVolume, 100, kVolumeMinPercent, kVolumeMaxPercent)) / 100.0F;
  return settings;
}

void DesktopSettings::Save() const {
  StoreWindowSize(windowWidth, windowHeight);
  StoreFullscreen(fullscreen);
  Store(kSensitivity, sensitivityPercent());
  StoreInvertY(invertY);
  Store(kVolume, volumePercent());
}

void DesktopSettings::StoreWindowSize(int width, int height) {
  Store(kWindowWidth, width);
  Store(kWindowHeight, height);
}

void DesktopSettings::StoreFullscreen(bool on) { Store(kFullscreen, on ? 1 : 0); }

void DesktopSettings::StoreSensitivityPercent(int percent) {
  Store(kSensitivity, std::clamp(percent, kSensitivityMinPercent, kSensitivityMaxPercent));
}

void DesktopSettings::StoreInvertY(bool on) { Store(kInvertY, on ? 1 : 0); }

void DesktopSettings::StoreVolumePercent(int percent) {
  Store(kVolume, std::clamp(percent, kVolumeMinPercent, kVolumeMaxPercent));
}

int DesktopSettings::sensitivityPercent() const { return Percent(sensitivity); }

int DesktopSettings::volumePercent() const { return Percent(volume); }

std::uint64_t DesktopSettings::Version() { return Changes(); }

}  // namespace platform
