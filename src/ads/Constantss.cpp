#include "ads/Constantss.h"

namespace game {

void Constantss::ResetToDefaults() {
  adsRemoteConfigStatus = "1";
  isGamePaused = false;
  isAdPlaying = false;
  showInterstitial = true;
}

}  // namespace game
