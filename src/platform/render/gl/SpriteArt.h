#pragma once
// The game's own UI pictures, drawn in code: the aiming cross, the pick-up
// hand, the per-camera buttons (selected and not) and the touch controls'
// ring and disc. White on clear, so an image's colour tints them.

#include <string_view>

#include "platform/net/DecodedImage.h"

namespace platform {

class SpriteArt {
 public:
  static constexpr int kSide = 64;
  static constexpr const char* kTouchRing = "TouchRing";
  static constexpr const char* kTouchDisc = "TouchDisc";

  // The picture of that name, kSide × kSide; empty pixels when the game has none of that name.
  static DecodedImage Draw(std::string_view name);
};

}  // namespace platform
