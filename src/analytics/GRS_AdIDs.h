#pragma once
// The game's remote-configuration switches for the ad and analytics layers.
// Only the analytics switch lives here so far; nothing sets it.

namespace game {

struct GRS_AdIDs {
  static inline bool Check_Firebase = false;  // an analytics service is not part of the game
};

}  // namespace game
