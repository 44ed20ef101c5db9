/*
 * Puts the ads-off value into the preference store and leaves flushing to others.
 */
#include "progress/PreferenceManager.h"

#include "platform/prefs/PlayerPrefs.h"
#include "progress/StoredKeys.h"

namespace game {

void PreferenceManager::SetAdsStatus(int value) { platform::PlayerPrefs::SetInt(StoredKeys::RemoveAds, value); }

}  // namespace game
