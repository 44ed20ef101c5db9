#include "ads/Constantss.h"

namespace game {

void Constantss::ResetToDefaults() {
  adsRemoteConfigStatus.assign(1, '1');  // a literal assignment trips a false -Wrestrict in GCC 12 at -O2
  isGamePaused = false;
  isAdPlaying = false;
  showInterstitial = true;
}

}  // namespace game
