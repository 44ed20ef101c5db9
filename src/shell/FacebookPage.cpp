/*
 * Repeats the installed-app check on each press and opens one of two addresses by its result; the
 * package identifier and both addresses come from `OutboundLinks`.
 */
#include "shell/FacebookPage.h"

#include "platform/device/Application.h"
#include "shell/OutboundLinks.h"

namespace game {

void FacebookPage::ButtonClick() {
  const bool hasApp = checkPackageAppIsPresent(OutboundLinks::SocialAppPackage());
  platform::Application::OpenURL(hasApp ? OutboundLinks::SocialPageApp() : OutboundLinks::SocialPageWeb());
}

bool FacebookPage::checkPackageAppIsPresent(std::string_view package) {
  return platform::Application::IsAppInstalled(package);
}

}  // namespace game
