#pragma once
// What an ad network shows on screen now: the visible banners and the
// full-screen ad, if one is up. Data only, for the renderer and the window's
// pointer.

#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdObject.h"
#include "platform/ads/AdPosition.h"
#include "platform/ads/AdRequest.h"

namespace platform {

struct ShownBanner {
  std::string unitId;
  AdSize size;
  AdPosition position;
  bool filled;
};

struct ShownAds {
  std::vector<ShownBanner> banners;  // visible ones
  std::optional<AdFormat> fullScreen;
  std::string fullScreenUnit;
};

}  // namespace platform
