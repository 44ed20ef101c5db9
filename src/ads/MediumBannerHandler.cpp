/*
 * Looks the facade up once in Awake, before the enable and disable handlers use it, and skips the
 * banner calls when none was found.
 */
#include "ads/MediumBannerHandler.h"

namespace game {

void MediumBannerHandler::Awake() { mediationHandler = platform::Object::FindObjectOfType<Game_adsHandler>(true); }

void MediumBannerHandler::OnEnable() {
  if (mediationHandler != nullptr) mediationHandler->ShowMbanner(AdPosition::BottomLeft);
}

void MediumBannerHandler::OnDisable() {
  if (mediationHandler != nullptr) mediationHandler->hideMediumBanner();
}

}  // namespace game
