#pragma once
// The UI pictures drawn in code: the aiming cross, the pick-up hand, the touch
// controls' ring and disc, and the pictures the game adds by name at start.
// White on clear, so an image's colour tints them.

#include <functional>
#include <string>
#include <string_view>

#include "platform/net/DecodedImage.h"

namespace platform {

class SpriteArt {
 public:
  static constexpr int kSide = 64;
  static constexpr const char* kTouchRing = "TouchRing";
  static constexpr const char* kTouchDisc = "TouchDisc";

  // Whether a shape covers a pixel centre (x, y in 0..1 from the top left).
  using Shape = std::function<bool(float x, float y)>;

  // The picture of that name, kSide × kSide; empty pixels when there is none of that name.
  static DecodedImage Draw(std::string_view name);
  // A picture of the game's, drawn from its shape at this opacity.
  static void Add(std::string name, Shape shape, float opacity = 1.0F);
};

}  // namespace platform
