#pragma once
// Decodes JPEG bytes with libjpeg a few rows at a time into RGBA, each row
// handed straight to a shrinking ImageScaler. libjpeg first scales a large
// picture down by 1/2, 1/4 or 1/8 while decoding, as far as still leaves it
// at least the box's size, so the box filter starts from fewer pixels.

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/DecodedImage.h"
#include "platform/net/ImageDecoder.h"

namespace platform {

class JpegRowReader {
 public:
  JpegRowReader() = delete;

  static bool IsJpeg(std::string_view bytes);
  // The picture shrunk to fit the box (a side of 0 or less sets no bound), or
  // nothing with libjpeg's reason in `error`.
  static std::optional<DecodedImage> DecodeToFit(std::string_view bytes, const ImageDecoder::Limits& limits,
                                                 int boxWidth, int boxHeight, std::string& error);
};

}  // namespace platform
