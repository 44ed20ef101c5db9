#pragma once
// Decodes PNG bytes with libpng one row at a time into 8-bit RGBA, each row
// handed straight to a shrinking ImageScaler, so a large picture never sits
// whole in memory. Interlaced pictures come in passes over the whole picture
// and are the exception: they are read whole first.

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/DecodedImage.h"
#include "platform/net/ImageDecoder.h"

namespace platform {

class PngRowReader {
 public:
  PngRowReader() = delete;

  static bool IsPng(std::string_view bytes);
  // The picture shrunk to fit the box (a side of 0 or less sets no bound), or
  // nothing with libpng's reason in `error`.
  static std::optional<DecodedImage> DecodeToFit(std::string_view bytes, const ImageDecoder::Limits& limits,
                                                 int boxWidth, int boxHeight, std::string& error);
};

}  // namespace platform
