#pragma once
// What the engine is told of the game before anything else runs: its names
// (window title, folder, environment and key prefixes, version, secret
// settings), its own rows of the binding table and its own pictures for the
// renderer. main() installs them first thing; so does every test program, so
// tests run as the game does. HUNT_VERSION comes from the build.

#include "platform/core/AppIdentity.h"
#include "platform/input/Controls.h"
#include "scenes/CameraButtonArt.h"
#include "scenes/IconArt.h"
#include "scenes/GameControls.h"

namespace app {

struct GameSetup {
  static platform::AppIdentity Identity() {
    platform::AppIdentity identity;
    identity.displayName = "Monster Hunt";
    identity.name = "hunt";
    identity.environmentPrefix = "HUNT_";
    identity.keyPrefix = "hunt.";
    identity.version = HUNT_VERSION;
    identity.secretSettings = {"feed.password"};
    return identity;
  }

  static void Install() {
    platform::AppIdentity::Install(Identity());
    platform::Controls::UseGameRows(scenes::GameControls::Rows());
    scenes::CameraButtonArt::Add();
    scenes::IconArt::Add();
  }
};

}  // namespace app
