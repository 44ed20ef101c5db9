/*
 * Creates the two ad objects and fills the ad manager with its unit identifiers. BuildAdObjects
 * runs AdUnitsFromSettings twice, for "test" and for "live", so the manager holds both sets beside
 * the enableTestAds flag. When the engine has no settings object, the manager keeps the values it
 * was constructed with.
 */
#include "scenes/AdObjects.h"

#include <string>

#include "ads/AdmobAdsManager.h"
#include "ads/AppOpenCalling.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Settings.h"

namespace scenes {

// Joins `prefix` into the key of each ad unit: "test" and "banner_low" read "ads.test_banner_low".
// Another prefix would look up keys of its own in the same way.
game::AdmobId AdUnitsFromSettings(const platform::Settings& settings, const char* prefix) {
  const std::string p = std::string("ads.") + prefix + "_";
  auto get = [&](const char* key) { return settings.GetString(p + key); };
  game::AdmobId ids;
  // The one key without the prefix, so the test and live sets share this value.
  ids.ADMOB_APP_ID = settings.GetString("ads.app_id");
  ids.ADMOB_INTERTITIAL_AD_ID_HIGH_ECPM = get("interstitial_high");
  ids.ADMOB_INTERTITIAL_AD_ID_MEDIUM_ECPM = get("interstitial_medium");
  ids.ADMOB_INTERTITIAL_AD_ID_LOW_ECPM = get("interstitial_low");
  ids.ADMOB_VIDEO_AD_ID_HIGH_ECPM = get("video_high");
  ids.ADMOB_VIDEO_AD_ID_MEDIUM_ECPM = get("video_medium");
  ids.ADMOB_VIDEO_AD_ID_LOW_ECPM = get("video_low");
  ids.ADMOB_BANNER_AD_ID_HIGH__ECPM = get("banner_high");
  ids.ADMOB_BANNER_AD_ID_MEDIUM__ECPM = get("banner_medium");
  ids.ADMOB_BANNER_AD_ID_LOW__ECPM = get("banner_low");
  ids.ADMOB_MEDIUMBANNER_AD_ID_HIGH__ECPM = get("medium_banner_high");
  ids.ADMOB_MEDIUMBANNER_AD_ID_MEDIUM__ECPM = get("medium_banner_medium");
  ids.ADMOB_MEDIUMBANNER_AD_ID_LOW__ECPM = get("medium_banner_low");
  ids.ADMOB_REWARDED_AD_ID_High_ECPM = get("rewarded_high");
  ids.ADMOB_REWARDED_AD_ID_Medium_ECPM = get("rewarded_medium");
  ids.ADMOB_REWARDED_AD_ID_Low_ECPM = get("rewarded_low");
  ids.ADMOB_REWARDED_INTERSTITIAL_AD_ID = get("rewarded_interstitial");
  return ids;
}

void BuildAdObjects() {
  auto& manager = platform::GameObject::Create("AdmobAdsManager")->AddComponent<game::AdmobAdsManager>();
  if (const platform::Settings* settings = platform::Engine::Current().settings()) {
    // A missing key counts as true, so live ads need the setting to be false explicitly.
    manager.enableTestAds = settings->GetBool("ads.enable_test_ads", true);
    manager.TestAdmob_ID = AdUnitsFromSettings(*settings, "test");
    manager.AndroidAdmob_ID = AdUnitsFromSettings(*settings, "live");
  }
  platform::GameObject::Create("AppOpenCalling")->AddComponent<game::AppOpenCalling>();
}

}  // namespace scenes
