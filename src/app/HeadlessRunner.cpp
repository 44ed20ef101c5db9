#include "app/HeadlessRunner.h"

#include "app/QuitSignals.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"

namespace app {

bool HeadlessRunner::Run(int frames, const BeforeFrame& beforeFrame) {
  for (int i = 0; frames < 0 || i < frames; ++i) {
    QuitSignals::Check(device_);
    if (device_.QuitRequested()) return false;
    if (beforeFrame) beforeFrame();
    engine_.Frame(kStep);
  }
  return !device_.QuitRequested();
}

bool HeadlessRunner::Screenshot(const std::filesystem::path& path) {
  platform::Debug::LogWarning("Screenshots need the window; " + path.string() + " is not taken headless");
  return true;
}

}  // namespace app
