#pragma once
// Who the engine is running: the names the app hands it so the engine itself
// knows no game. The window's title, the folder under each of the player's
// folders and the log, the prefix of the environment variables the settings
// read (and the opened programs must not see), the prefix of the engine's own
// preference keys, the version when the settings give none, and which of its
// settings hold secrets (their values never reach a program it starts). The app
// installs its identity once, first thing in main(); until then a neutral one
// answers. Main thread only.

#include <string>
#include <vector>

namespace platform {

struct AppIdentity {
  std::string displayName = "App";          // the window's title
  std::string name = "app";                 // $XDG_CONFIG_HOME/<name>/..., <name>.log
  std::string environmentPrefix = "APP_";   // <prefix>SECTION_KEY sets section.key
  std::string keyPrefix = "app.";           // <prefix>settings.*, <prefix>controls.* in the preference store
  std::string version = "0.0.0";            // when app.version is not set
  std::vector<std::string> secretSettings;  // settings whose values are secrets

  // The identity every engine part reads.
  static void Install(AppIdentity identity);
  static const AppIdentity& Current();
};

}  // namespace platform
