#pragma once
// Reports the ad layer's steps as design events. Each AdmobGAEvents value maps
// through one fixed table to an event name, to nothing, or (for the offline
// interstitial) to a log line; names go to Constant::LogDesignEvent. Stateless,
// so any thread may call it.

#include <string_view>

#include "analytics/AdmobGAEvents.h"

namespace game {

class AdmobGA_Helper {
 public:
  // Reports one ad step; values without a name, and unknown values, do nothing.
  static void GA_Log(AdmobGAEvents log);
  // Reports a free-form event name.
  static void LogGAEvent(std::string_view log);

  // The event name a value reports; empty when it reports no event.
  static std::string_view EventName(AdmobGAEvents value);
};

}  // namespace game
