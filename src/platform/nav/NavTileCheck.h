#pragma once
// Checks a navigation mesh tile from outside (a file) before Detour takes it:
// Detour trusts a tile's counts and indices and reads wherever they point, so
// a tile whose counts do not add up to its length, or whose polygons, detail
// triangles or tree reach past their arrays, is refused here.

#include <cstddef>
#include <string>

namespace platform {

class NavTileCheck {
 public:
  NavTileCheck() = delete;

  // What is wrong with the tile, or an empty text when it holds together.
  static std::string Problem(const unsigned char* data, std::size_t size);
};

}  // namespace platform
