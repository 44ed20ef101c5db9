#include "app/HeadlessRunner.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"

namespace app {

bool HeadlessRunner::Run(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (device_.QuitRequested()) return false;
    engine_.Frame(kStep);
  }
  return !device_.QuitRequested();
}

}  // namespace app
