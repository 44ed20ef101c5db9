#pragma once
// Shrinks RGBA pixels to fit a box by averaging the source pixels each target
// pixel covers (a box filter). Pictures already inside the box keep their size.

#include <cstdint>

#include "platform/net/DecodedImage.h"

namespace platform {

class ImageScaler {
 public:
  ImageScaler() = delete;

  // `rgba` holds width x height pixels; a box side of 0 or less sets no bound.
  static DecodedImage ShrinkToFit(const std::uint8_t* rgba, int width, int height, int boxWidth, int boxHeight);
};

}  // namespace platform
