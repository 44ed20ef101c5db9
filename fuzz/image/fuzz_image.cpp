// Downloaded picture bytes, decoded within the game's limits.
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
  platform::ImageDecoder::Decode(std::string_view(reinterpret_cast<const char*>(data), size), limits, error);
  return 0;
}
