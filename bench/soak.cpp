// Soak: the autoplay bot plays all ten levels, 200 times over in one process
// (a fresh store each time), and the process's memory is read after every
// round. Reports the resident size after the first and the last round and the
// peak, so growth over a long session shows (aim: end within 5 % of start).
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

}  // namespace

int main(int argc, char** argv) {
  app::GameSetup::Install();
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("hunt-soak-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
  long first = 0;
  long last = 0;
  for (int round = 0; round < rounds; ++round) {
    if (const int code = PlayAllLevels(dir, round); code != 0) {
      std::cerr << "soak: round " << round + 1 << " ended with exit code " << code << "\n";
      return 1;
    }
    last = StatusKb("VmRSS");
    if (round == 0) first = last;
    if ((round + 1) % 20 == 0) std::cout << "soak: round " << round + 1 << " rss " << last << " kB\n" << std::flush;
  }
  std::filesystem::remove_all(dir);
  const double growth = first > 0 ? static_cast<double>(last) / static_cast<double>(first) : 0.0;
  std::printf("soak: %d rounds of 10 levels; rss after the first %ld kB, after the last %ld kB (%.3fx); peak %ld kB\n",
              rounds, first, last, growth, StatusKb("VmHWM"));
  return growth <= 1.05 ? 0 : 3;
}
