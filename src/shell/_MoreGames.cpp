#include "shell/_MoreGames.h"

#include "platform/device/Application.h"
#include "shell/OutboundLinks.h"

namespace game {

// The design gives this button no effect; the developer's page is what the popup promises.
void _MoreGames::btnYes() { platform::Application::OpenURL(OutboundLinks::DeveloperPage()); }

void _MoreGames::btnNo() { Hide(); }

}  // namespace game
