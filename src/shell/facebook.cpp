#include "shell/facebook.h"

#include "platform/device/Application.h"
#include "shell/OutboundLinks.h"

namespace game {

// The design gives these buttons no effect; the social web page is what the popup promises.
void facebook::btnYes() { platform::Application::OpenURL(OutboundLinks::SocialPageWeb()); }

void facebook::FacebookClick() { btnYes(); }

void facebook::btnNo() { Hide(); }

bool facebook::checkPackageAppIsPresent(std::string_view /*package*/) const { return false; }

}  // namespace game
