#pragma once
// Decodes downloaded image bytes (PNG, JPEG and the other formats stb_image
// reads) into RGBA, refusing inputs over the byte cap or whose header claims
// more pixels than the limits allow, before any pixel memory is taken.

#include <memory>
#include <string>
#include <string_view>

#include "platform/net/DecodedImage.h"

namespace platform {

class ImageDecoder {
 public:
  struct Limits {
    std::size_t maxBytes = 4U << 20U;
    int maxWidth = 2048;
    int maxHeight = 2048;
  };

  ImageDecoder() = delete;

  // The image, or null with the reason in `error`.
  static std::shared_ptr<const DecodedImage> Decode(std::string_view bytes, const Limits& limits, std::string& error);
  // The same, shrunk by a box filter to fit boxWidth x boxHeight; the full-size
  // pixels are freed before this returns.
  static std::shared_ptr<const DecodedImage> DecodeToFit(std::string_view bytes, const Limits& limits, int boxWidth,
                                                         int boxHeight, std::string& error);
};

}  // namespace platform
