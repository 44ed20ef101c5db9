#pragma once
// The seven tiered ad formats, one row each (see AdFormatRow): the only place
// where the formats' texts, events and rules are written down.

#include <array>

#include "ads/AdFormatRow.h"

namespace game {

class AdFormatTable {
 public:
  static const AdFormatRow interstitial;
  static const AdFormatRow video;
  static const AdFormatRow smallBanner;
  static const AdFormatRow smallAdaptiveBanner;
  static const AdFormatRow smallSmartBanner;
  static const AdFormatRow mediumBanner;
  static const AdFormatRow rewardedVideo;

  // All seven, in the order above.
  static const std::array<const AdFormatRow*, 7> all;
};

}  // namespace game
