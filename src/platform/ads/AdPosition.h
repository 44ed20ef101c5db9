#pragma once
// Where a banner is anchored on the screen, numbered as the ads SDK numbers them.

namespace platform {

enum class AdPosition : int {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6,
};

}  // namespace platform
