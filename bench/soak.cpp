// Soak: the autoplay bot plays all ten levels, 200 times over in one process
// (a fresh store each time). Each round's peak resident size is read (the peak
// is reset before the round), so growth over a long session shows as a later
// round peaking higher than the first (aim: the last within 5 % of the first).
// Reports the first and last rounds' peaks and min/median/max over all rounds.
// Not part of CI: bench_soak [ROUNDS], about a second of wall clock a round in
// the release build.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/GameSetup.h"
#include "app/LaunchOptions.h"

namespace {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  }
  return -1;
}

int PlayAllLevels(const std::filesystem::path& dir, int round) {
  const std::filesystem::path prefs = dir / ("prefs-" + std::to_string(round) + ".sqlite3");
  std::vector<std::string> words = {"hunt", "--headless", "--autoplay", "--levels", "10", "--seed",
                                    std::to_string(round + 1), "--prefs", prefs.string(), "--log-level", "error"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  app::LaunchOptions options;
  if (app::LaunchOptions::Parse(static_cast<int>(argv.size()), argv.data(), options)) return 2;
  const int code = app::GameSession(options).Run();
  std::filesystem::remove(prefs);
  return code;
}

// Starts a new peak: the kernel resets VmHWM to the current size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace

int main(int argc, char** argv) {
  app::GameSetup::Install();
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hunt-soak-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
  std::vector<long> peaks;
  for (int round = 0; round < rounds; ++round) {
    ResetPeak();
    if (const int code = PlayAllLevels(dir, round); code != 0) {
      std::cerr << "soak: round " << round + 1 << " ended with exit code " << code << "\n";
      return 1;
    }
    peaks.push_back(StatusKb("VmHWM"));
    if ((round + 1) % 20 == 0) std::cout << "soak: round " << round + 1 << " peak " << peaks.back() << " kB\n" << std::flush;
  }
  std::filesystem::remove_all(dir);
  std::vector<long> sorted = peaks;
  std::sort(sorted.begin(), sorted.end());
  const double growth = static_cast<double>(peaks.back()) / static_cast<double>(std::max(peaks.front(), 1L));
  std::printf("soak: %d rounds of 10 levels; peak of the first round %ld kB, of the last %ld kB (%.3fx); "
              "round peaks min %ld, median %ld, max %ld kB\n",
              rounds, peaks.front(), peaks.back(), growth, sorted.front(), sorted[sorted.size() / 2], sorted.back());
  return growth <= 1.05 ? 0 : 3;
}
