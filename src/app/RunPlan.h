#pragma once
// What the command line asks a run to do, played the same way on any runner:
// a script (with the runner's window commands), the autoplay bot for a number
// of levels within a frame budget, or a number of frames; then, if asked, a
// screenshot of the last frame.

#include <string>

#include "app/LaunchOptions.h"

namespace platform {
class Engine;
}  // namespace platform

namespace app {

class Runner;

class RunPlan {
 public:
  // Autoplay ends on its own once it has seen every screen and played its
  // levels; this is its frame budget: start-up and menu, then per level.
  static constexpr int kAutoplayFrameLimit = 60 * 120;
  static constexpr int kAutoplayFramesPerLevel = 60 * 600;
  static constexpr int kFramesAfterAutoplay = 60;

  // `playsItself`: with neither a script nor a frame count the bot plays
  // (headless); otherwise such a run goes on until the game quits (the window).
  RunPlan(const LaunchOptions& options, bool playsItself) : options_(options), playsItself_(playsItself) {}

  // Plays the run; the process exit code (0 when every script line passed, the bot got
  // through the levels asked within its budget and the screenshot was written).
  int Play(platform::Engine& engine, Runner& runner) const;

  // Frames the bot may run: --frames when given, else the budget for the levels asked.
  int AutoplayFrameBudget() const;

 private:
  bool RunScript(platform::Engine& engine, Runner& runner) const;
  // False when the bot was not done within its budget (a run of --frames never fails so).
  bool RunAutoplay(const platform::Engine& engine, Runner& runner) const;

  const LaunchOptions& options_;
  bool playsItself_;
};

}  // namespace app
