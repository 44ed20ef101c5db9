/*
 * Looks up the ads handler once at start for use when the player declines to quit.
 */
#include "shell/popupExit.h"

#include "ads/Game_adsHandler.h"
#include "platform/device/Application.h"

namespace game {

void popupExit::Start() { Gads = platform::Object::FindObjectOfType<Game_adsHandler>(); }

void popupExit::btnYes() { platform::Application::Quit(); }

void popupExit::btnNo() {
  // Without a handler the popup still closes.
  if (Gads) Gads->hideMediumBanner();
  Hide();
}

}  // namespace game
