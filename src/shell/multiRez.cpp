#include "shell/multiRez.h"

#include "platform/core/Debug.h"
#include "platform/device/Application.h"
#include "platform/render/Camera.h"

namespace game {

void multiRez::Awake() { platform::Application::SetScreenSleepAllowed(false); }

// The camera takes its aspect from the window; the request is logged for the window set-up.
void multiRez::Start() {
  if (platform::Camera::main() == nullptr) return;
  platform::Debug::Log("multiRez: main camera aspect 0.5625 requested");
}

}  // namespace game
