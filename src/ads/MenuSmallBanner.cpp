/*
 * Looks the facade up once at start and does nothing when none exists.
 */
#include "ads/MenuSmallBanner.h"

#include "ads/Game_adsHandler.h"

namespace game {

void MenuSmallBanner::Start() {
  auto* ads = platform::Object::FindObjectOfType<Game_adsHandler>(true);
  if (ads != nullptr) ads->ShowSmallBanner(AdPosition::Top);
}

}  // namespace game
