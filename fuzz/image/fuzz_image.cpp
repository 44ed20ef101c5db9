// Downloaded picture bytes, decoded within the game's limits, whole and shrunk
// to a slot (PNG and JPEG take the row-by-row path then).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ImageDecoder::Limits limits;
  limits.maxWidth = 512;
  limits.maxHeight = 512;
  std::string error;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  platform::ImageDecoder::Decode(bytes, limits, error);
  platform::ImageDecoder::DecodeToFit(bytes, limits, 7, 5, error);
  return 0;
}
