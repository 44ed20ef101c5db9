#pragma once
// A picture decoded into memory: RGBA pixels, row by row from the top.

#include <cstdint>
#include <vector>

namespace platform {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace platform
