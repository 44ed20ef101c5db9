#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> LaunchOptions::Parse(int argc, char** argv, LaunchOptions& options) {
  CLI::App cli{"Monster hunting game. Without a display it plays itself headless."};
  cli.add_flag("--headless", options.headless, "Run without a window, in fixed steps of 1/60 s (default when there is no display)");
  cli.add_flag("--autoplay", options.autoplay, "Let the autoplay bot play");
  cli.add_option("--script", options.script, "Run the commands of this script file")->check(CLI::ExistingFile);
  cli.add_option("--prefs", options.prefsPath, "Preference store file (default: $XDG_DATA_HOME/hunt/prefs.sqlite3)");
  cli.add_option("--data-dir", options.dataDir, "Folder with the game's data files")->check(CLI::ExistingDirectory);
  cli.add_option("--settings", options.settingsFile, "User settings file (default: $XDG_CONFIG_HOME/hunt/settings.toml)");
  auto* seed = cli.add_option("--seed", options.seed, "Seed of the game's random numbers");
  cli.add_option("--frames", options.frames, "Number of frames to run")->check(CLI::NonNegativeNumber);
  cli.add_option("--levels", options.levels, "Levels the autoplay bot plays before it goes home")
      ->check(CLI::Range(1, 1000));
  cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame of the run (needs the window)");
  cli.add_option("--log-level", options.logLevel, "debug, info, warning, error or off")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error);
  }
  options.seeded = seed->count() > 0;
  return std::nullopt;
}

}  // namespace app
