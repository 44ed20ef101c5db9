#include "progress/PreferenceManager.h"

#include "platform/prefs/PlayerPrefs.h"

namespace game {

void PreferenceManager::SetAdsStatus(int value) { platform::PlayerPrefs::SetInt("RemoveAds", value); }

}  // namespace game
