#pragma once
// The game's icons, drawn in code: a star for stars won, a padlock for what is
// locked, a banknote for cash, and the three tools (camera, meat, trap) beside
// their counters. White on clear, so an image's colour tints them.

namespace scenes {

struct IconArt {
  static constexpr const char* kStar = "Star";
  static constexpr const char* kLock = "Lock";
  static constexpr const char* kCash = "Cash";
  static constexpr const char* kCamera = "Camera";
  static constexpr const char* kMeat = "Meat";
  static constexpr const char* kTrap = "Trap";

  // Adds every icon to the renderer's art.
  static void Add();
};

}  // namespace scenes
