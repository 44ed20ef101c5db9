#pragma once
// The loading state of one ad format, shared by every screen through the facade.

#include <cstdint>

#include "platform/ads/AdPosition.h"

namespace game {

enum class AdLoadingStatus : std::int32_t {
  NotLoaded = 0,
  Loading = 1,
  Loaded = 2,
  NoInventory = 3,
};

// Whether this device shows ads at all.
enum class AdType : int {
  NoAd = 0,
  Ad = 1,
};

using AdPosition = platform::AdPosition;

}  // namespace game
