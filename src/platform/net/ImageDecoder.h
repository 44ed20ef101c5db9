#pragma once
// Decodes downloaded image bytes (PNG, JPEG and the other formats stb_image
// reads) into RGBA, refusing inputs over the byte cap or whose header claims
// more pixels than the limits allow, before any pixel memory is taken. PNG and
// JPEG are decoded row by row into the shrunk picture; the other formats are
// decoded whole first.

#include <memory>
#include <optional>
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
  // The same, shrunk by a box filter to fit boxWidth x boxHeight.
  static std::shared_ptr<const DecodedImage> DecodeToFit(std::string_view bytes, const Limits& limits, int boxWidth,
                                                         int boxHeight, std::string& error);

 private:
  static std::optional<DecodedImage> DecodeWhole(const unsigned char* data, int length, int boxWidth, int boxHeight,
                                                 std::string& error);
};

}  // namespace platform
