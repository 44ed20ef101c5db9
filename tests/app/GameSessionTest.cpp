// The command line's run options, played through a whole session the way a
// person starts the game: headless, and in the window (under a virtual
// display; skipped without one).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/LaunchOptions.h"
#include "platform/core/LogCapture.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/LockingProcess.h"
#include "support/TempDir.h"
#include "support/WindowDisplay.h"

namespace {

enum class Where { Headless, Window };

struct SessionCase {
  const char* name;
  Where where;
  std::vector<std::string> args;  // after the program name; {dir} is the test's folder
  int exitCode;
  std::string logHolds = {};     // empty: not checked
  std::string logLacks = {};     // empty: not checked
  std::string stdoutHolds = {};  // empty: not checked
  const char* fileMade = nullptr;  // relative to the test's folder
};

void PrintTo(const SessionCase& run, std::ostream* out) { *out << run.name; }

class GameSessionTest : public testing::TestWithParam<SessionCase> {};

std::string Expand(std::string arg, const std::filesystem::path& dir) {
  const std::string marker = "{dir}";
  if (const auto at = arg.find(marker); at != std::string::npos) arg.replace(at, marker.size(), dir.string());
  return arg;
}

struct SessionEnd {
  int exitCode = -1;
  std::string out;  // what the run printed
};

// Runs the game as `words` (the program name first) would from a shell, with the
// log in `dir`'s state folder and the navigation mesh in its cache folder.
SessionEnd RunSession(std::vector<std::string> words, const std::filesystem::path& dir) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
  setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
  app::LaunchOptions options;
  if (app::LaunchOptions::Parse(static_cast<int>(argv.size()), argv.data(), options)) {
    ADD_FAILURE() << "the command line was refused";
    return {};
  }
  testing::internal::CaptureStdout();
  const int exitCode = app::GameSession(options).Run();
  return {exitCode, testing::internal::GetCapturedStdout()};
}

TEST_P(GameSessionTest, RunsWhatTheCommandLineAsks) {
  const SessionCase& run = GetParam();
  if (run.where == Where::Window && !testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  testsupport::TempDir dir("hunt-session");
  dir.Write("window.hunt", "frames 2\nwindow size 800 600\nframes 2\nexpect window size 800 600\nquit\n");
  dir.Write("settings.toml", "");
  std::vector<std::string> words = {"hunt", "--prefs", (dir.path() / "prefs.sqlite3").string(), "--settings",
                                    (dir.path() / "settings.toml").string(), "--seed", "1", "--log-level", "warning"};
  if (run.where == Where::Headless) words.emplace_back("--headless");
  for (const std::string& arg : run.args) words.push_back(Expand(arg, dir.path()));
  platform::LogCapture log;
  const auto [exitCode, out] = RunSession(words, dir.path());

  EXPECT_EQ(exitCode, run.exitCode) << out;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "state" / "hunt" / "hunt.log"));
  // A window run that fell back to headless would prove nothing about the window.
  if (run.where == Where::Window) {
    EXPECT_TRUE(log.Contains("Desktop run: first frame after")) << "the run was not in the window";
  }
  if (!run.logHolds.empty()) {
    EXPECT_TRUE(log.Contains(run.logHolds)) << "no log line holds: " << run.logHolds;
  }
  if (!run.logLacks.empty()) {
    EXPECT_FALSE(log.Contains(run.logLacks)) << "a log line holds: " << run.logLacks;
  }
  if (!run.stdoutHolds.empty()) {
    EXPECT_NE(out.find(run.stdoutHolds), std::string::npos) << out;
  }
  if (run.fileMade != nullptr) {
    EXPECT_TRUE(std::filesystem::exists(dir.path() / run.fileMade));
  }
}

constexpr const char* kBotDone = "autoplay: back in the menu";

const SessionCase kCases[] = {
    {.name = "HeadlessAutoplayPlaysTheLevelsAsked", .where = Where::Headless, .args = {"--autoplay", "--levels", "2"},
     .exitCode = EXIT_SUCCESS, .logHolds = "autoplay: back in the menu after 2 level(s)",
     .fileMade = "cache/hunt/navmesh.bin"},
    {.name = "HeadlessPlaysItselfWithoutScriptOrFrames", .where = Where::Headless, .args = {},
     .exitCode = EXIT_SUCCESS, .logHolds = "autoplay: back in the menu after 1 level(s)"},
    {.name = "HeadlessAutoplayStopsAtTheFrameCount", .where = Where::Headless, .args = {"--autoplay", "--frames", "40"},
     .exitCode = EXIT_SUCCESS, .logHolds = "autoplay: accepted the privacy notice", .logLacks = kBotDone},
    {.name = "HeadlessWindowCommandsFailWithTheReason", .where = Where::Headless, .args = {"--script", "{dir}/window.hunt"},
     .exitCode = EXIT_FAILURE, .stdoutHolds = "FAIL window size 800 600: needs the window; this run is headless"},
    {.name = "HeadlessScreenshotSaysItNeedsTheWindow", .where = Where::Headless,
     .args = {"--frames", "2", "--screenshot", "{dir}/shot.png"}, .exitCode = EXIT_SUCCESS,
     .logHolds = "Screenshots need the window"},
    {.name = "WindowAutoplayPlaysTheLevelsAsked", .where = Where::Window, .args = {"--autoplay", "--levels", "2"},
     .exitCode = EXIT_SUCCESS, .logHolds = "autoplay: back in the menu after 2 level(s)"},
    {.name = "WindowAutoplayStopsAtTheFrameCount", .where = Where::Window,
     .args = {"--autoplay", "--frames", "40", "--screenshot", "{dir}/shot.png"}, .exitCode = EXIT_SUCCESS,
     .logHolds = "autoplay: accepted the privacy notice", .logLacks = kBotDone, .fileMade = "shot.png"},
    {.name = "WindowScriptRunsWindowCommands", .where = Where::Window, .args = {"--script", "{dir}/window.hunt"},
     .exitCode = EXIT_SUCCESS, .stdoutHolds = "ok expect window size 800 600"},
};

INSTANTIATE_TEST_SUITE_P(Runs, GameSessionTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SessionCase>& row) { return std::string(row.param.name); });

// A guns file that cannot give the shop its guns: the built-in guns, said once, and a level still won.
TEST(GameSessionGuns, AShortGunsFileLeavesTheGameOnItsBuiltInGunsAndAutoplayWinsALevel) {
  testsupport::TempDir dir("hunt-session-guns");
  const std::filesystem::path data = dir.path() / "data";
  std::filesystem::copy(HUNT_TEST_DATA_DIR, data, std::filesystem::copy_options::recursive);
  const std::string shortGuns[] = {
      R"({"guns": [{"name": "Only", "damage": 30, "range": 60, "fireRate": 3, "magazine": 12, "reserve": 72, "reload": 1.2}]})",
      "", R"({"guns": [{"name": "Cut", "dam)"};
  for (const std::string& guns : shortGuns) {
    std::ofstream(data / "guns.json", std::ios::trunc) << guns;
    std::vector<std::string> words = {"hunt", "--headless", "--prefs", (dir.path() / "prefs.sqlite3").string(),
                                      "--settings", (data / "settings.toml").string(), "--data-dir", data.string(),
                                      "--seed", "1", "--log-level", "warning", "--autoplay", "--levels", "1"};
    std::filesystem::remove(dir.path() / "prefs.sqlite3");
    platform::LogCapture log;
    EXPECT_EQ(RunSession(words, dir.path()).exitCode, EXIT_SUCCESS) << guns;
    EXPECT_EQ(log.Count("using the built-in guns"), 1) << guns;
    EXPECT_FALSE(log.Contains("has no entry in the shop")) << guns;
    EXPECT_TRUE(log.Contains("autoplay: level 1 won")) << guns;
    EXPECT_TRUE(log.Contains("autoplay: back in the menu after 1 level(s)")) << guns;
  }
}

// Another copy of the game holds the store's write lock past the wait the
// settings allow: the quit names the holder, keeps nothing quietly and exits 1.
TEST(GameSessionPrefs, AFinalSaveThatCannotBeWrittenEndsTheRunWithExitCodeOne) {
  testsupport::TempDir dir("hunt-session-locked");
  const std::filesystem::path prefs = dir.path() / "prefs.sqlite3";
  platform::SqlitePreferenceStore::Open(prefs).reset();  // the other copy's store, already made
  const std::filesystem::path settings = dir.Write("settings.toml", "[prefs]\nbusy_timeout_ms = 50\n");
  const std::filesystem::path script = dir.Write("set.hunt", "set pref int hunt.test.locked 1\nquit\n");
  std::vector<std::string> words = {"hunt", "--headless", "--prefs", prefs.string(), "--settings", settings.string(),
                                    "--script", script.string(), "--log-level", "warning"};
  testsupport::LockingProcess otherCopy(prefs);
  ASSERT_TRUE(otherCopy.holding());
  platform::LogCapture log;
  EXPECT_EQ(RunSession(words, dir.path()).exitCode, EXIT_FAILURE);
  // After the settings' wait, not the default's.
  EXPECT_TRUE(log.Contains("locked by process " + std::to_string(otherCopy.pid()) +
                           " (another copy of the game?) for longer than 50 ms"));
  EXPECT_TRUE(log.Contains("Quitting with preference changes that could not be saved"));
}

// A store that cannot be opened leaves the game playing on one in memory; the
// run's changes are then lost, so its end says so and exits 1 as a failed save does.
TEST(GameSessionPrefs, ARunOnAMemoryStoreEndsWithExitCodeOne) {
  testsupport::TempDir dir("hunt-session-memory");
  const std::filesystem::path script = dir.Write("set.hunt", "set pref int hunt.test.lost 1\nquit\n");
  const std::filesystem::path settings = dir.Write("settings.toml", "");
  std::vector<std::string> words = {"hunt", "--headless", "--prefs", dir.path().string(), "--settings",
                                    settings.string(), "--script", script.string(), "--log-level", "warning"};
  platform::LogCapture log;
  EXPECT_EQ(RunSession(words, dir.path()).exitCode, EXIT_FAILURE);
  EXPECT_TRUE(log.Contains("it is a folder, not a regular file; running on a memory store"));
  EXPECT_TRUE(log.Contains("Quitting with the preference changes kept only in memory"));
}

// A save asked for by the script on such a store is no success: nothing reaches a file.
TEST(GameSessionPrefs, ASaveOnAMemoryStoreFailsItsScriptLine) {
  testsupport::TempDir dir("hunt-session-memory-save");
  const std::filesystem::path script = dir.Write("save.hunt", "set pref int hunt.test.lost 1\nsave prefs\nquit\n");
  const std::filesystem::path settings = dir.Write("settings.toml", "");
  std::vector<std::string> words = {"hunt", "--headless", "--prefs", dir.path().string(), "--settings",
                                    settings.string(), "--script", script.string(), "--log-level", "warning"};
  const auto [exitCode, out] = RunSession(words, dir.path());
  EXPECT_EQ(exitCode, EXIT_FAILURE);
  EXPECT_NE(out.find("FAIL save prefs: the store could not save"), std::string::npos) << out;
}

}  // namespace
