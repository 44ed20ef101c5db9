#pragma once
// What the command line asks for. Parse fills it from argv; it prints help or
// usage errors itself and returns the exit code to end with, if any.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct LaunchOptions {
  bool headless = false;
  bool autoplay = false;
  std::string script;        // empty: no script
  std::string prefsPath;     // empty: the default file in the user's data folder
  std::string dataDir;       // empty: the game's own data folder
  std::string settingsFile;  // empty: the default user settings file
  std::uint32_t seed = 0;
  bool seeded = false;
  int frames = -1;           // -1: not given
  std::string screenshot;    // empty: none; else a PNG of the run's last frame (window only)
  int levels = 1;            // levels the autoplay bot plays before it goes home
  std::string logLevel = "info";

  static std::optional<int> Parse(int argc, char** argv, LaunchOptions& options);
};

}  // namespace app
