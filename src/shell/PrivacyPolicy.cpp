/*
 * Opening the document leaves the popup up; `btnNo` closes it through the inherited `Hide`.
 */
#include "shell/PrivacyPolicy.h"

#include "platform/device/Application.h"
#include "shell/OutboundLinks.h"

namespace game {

void PrivacyPolicy::btnYes() { platform::Application::OpenURL(OutboundLinks::PrivacyPolicy()); }

void PrivacyPolicy::btnNo() { Hide(); }

}  // namespace game
