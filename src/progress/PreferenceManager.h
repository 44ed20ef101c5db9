#pragma once
// Helpers around the stored ads-off flag ("RemoveAds": 1 switches ads off).

namespace game {

class PreferenceManager {
 public:
  PreferenceManager() = delete;

  // Stores `value` under "RemoveAds"; the next flush of the store writes it.
  static void SetAdsStatus(int value);
  // True unless the ad manager in the loaded scenes read "RemoveAds" as 1 when it was made.
  static bool GetAdsStatus();
};

}  // namespace game
