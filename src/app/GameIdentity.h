#pragma once
// The game's names as the engine is told them: main() installs this before
// anything else runs, and the test programs install it too, so they run as
// the game does. HUNT_VERSION comes from the build.

#include "platform/core/AppIdentity.h"

namespace app {

inline platform::AppIdentity GameIdentity() {
  platform::AppIdentity identity;
  identity.displayName = "Monster Hunt";
  identity.name = "hunt";
  identity.environmentPrefix = "HUNT_";
  identity.keyPrefix = "hunt.";
  identity.version = HUNT_VERSION;
  return identity;
}

}  // namespace app
