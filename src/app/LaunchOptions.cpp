/*
 * Binds each command-line option to a field of LaunchOptions, with the checks its value must pass,
 * then lets CLI11 parse argv into them. A field whose option is absent keeps its default. Parse
 * returns an exit code when the process should end at once (help, version or a usage error) and
 * nullopt when the game should go on.
 */
#include "app/LaunchOptions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <CLI/CLI.hpp>

#include "app/GameSetup.h"
#include "app/LogFile.h"

namespace app {
namespace {

// Plain bounds a person can read in an error; far beyond any real run.
constexpr int kMostFrames = 100'000'000;
// Also keeps the autoplay frame budget far inside an int: 7200 + 36000 * 1000 = 36,007,200 frames.
constexpr int kMostLevels = 1000;

// A usage error: one line on stderr and the exit code shells give usage errors.
constexpr int kUsageExit = 2;

// `--prefs --headless` forgot the file: the next option is not taken as its name.
// (A file whose name starts with '-' is still reached as ./-name.)
const CLI::Validator kPath(
    [](const std::string& value) {
      // CLI11 takes an empty string from a validator as acceptance and any other text as the error
      // message.
      if (value.empty()) return std::string("must not be empty");
      if (value.front() == '-') return "must be a path, not an option (" + value + ")";
      return std::string();
    },
    "");

}  // namespace

std::optional<int> LaunchOptions::Parse(int argc, char** argv, LaunchOptions& options) {
  CLI::App cli{"Monster hunting game. Without a display it plays itself headless."};
  cli.set_version_flag("--version", GameSetup::Identity().name + " " + GameSetup::Identity().version, "Print the version and exit");
  cli.footer("The log is written to stderr and to " + LogFile::Path().string() + " (a few older ones kept beside it).\n");
  cli.add_flag("--headless", options.headless, "Run without a window, in fixed steps of 1/60 s (default when there is no display)");
  cli.add_flag("--autoplay", options.autoplay, "Let the autoplay bot play");
  cli.add_option("--script", options.script, "Run the commands of this script file")->check(kPath)->check(CLI::ExistingFile);
  // No existence check here, unlike --script and --settings, so a store file that is not there yet
  // is accepted.
  cli.add_option("--prefs", options.prefsPath, "Preference store file (default: $XDG_DATA_HOME/hunt/prefs.sqlite3)")
      ->check(kPath);
  cli.add_option("--data-dir", options.dataDir, "Folder with the game's data files")->check(kPath)->check(CLI::ExistingDirectory);
  cli.add_option("--settings", options.settingsFile, "User settings file (default: $XDG_CONFIG_HOME/hunt/settings.toml)")
      ->check(kPath)->check(CLI::ExistingFile);
  // The option is kept because 0 is a valid seed: only its count tells `--seed 0` from no seed at
  // all.
  auto* seed = cli.add_option("--seed", options.seed, "Seed of the game's random numbers (0 to 4294967295)")
                   ->check(CLI::Range(std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max()));
  // Negative counts are refused, so the default of -1 can only mean that the option was not given.
  cli.add_option("--frames", options.frames, "Number of frames to run")->check(CLI::Range(0, kMostFrames));
  cli.add_option("--levels", options.levels, "Levels the autoplay bot plays before it goes home")
      ->check(CLI::Range(1, kMostLevels));
  cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame of the run (needs the window)")
      ->check(kPath);
  cli.add_option("--log-level", options.logLevel, "debug, info, warning, error or off")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
  try {
    // Help and version requests arrive as exceptions too. Both derive from ParseError, so their
    // handlers must come before the general one, or they would end as usage errors.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return cli.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return cli.exit(version);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "hunt: %s (see hunt --help)\n", error.what());
    return kUsageExit;
  }
  options.seeded = seed->count() > 0;
  return std::nullopt;
}

}  // namespace app
