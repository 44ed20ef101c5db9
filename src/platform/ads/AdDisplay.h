#pragma once
// The one thing the renderer asks of an ad network: what it shows now.

#include "platform/ads/ShownAds.h"

namespace platform {

class AdDisplay {
 public:
  virtual ~AdDisplay() = default;
  virtual ShownAds Shown() const = 0;
};

}  // namespace platform
