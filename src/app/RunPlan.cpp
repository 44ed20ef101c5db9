#include "app/RunPlan.h"

#include <fmt/format.h>

#include <cstdlib>
#include <iostream>

#include "app/Autoplay.h"
#include "app/DesktopScriptCommands.h"
#include "app/Runner.h"
#include "platform/core/Debug.h"
#include "platform/script/ScriptConsole.h"

namespace app {

int RunPlan::Play(platform::Engine& engine, Runner& runner) const {
  int exitCode = EXIT_SUCCESS;
  if (!options_.script.empty()) {
    if (!RunScript(engine, runner)) exitCode = EXIT_FAILURE;
  } else if (options_.autoplay || (playsItself_ && options_.frames < 0)) {
    if (!RunAutoplay(engine, runner)) exitCode = EXIT_FAILURE;
  } else {
    runner.Run(options_.frames);
  }
  if (!options_.screenshot.empty() && !runner.Screenshot(options_.screenshot)) exitCode = EXIT_FAILURE;
  return exitCode;
}

int RunPlan::AutoplayFrameBudget() const {
  if (options_.frames >= 0) return options_.frames;
  return kAutoplayFrameLimit + kAutoplayFramesPerLevel * options_.levels;
}

bool RunPlan::RunScript(platform::Engine& engine, Runner& runner) const {
  DesktopScriptCommands windowCommands(runner.window(), runner.desktop());
  platform::ScriptConsole* running = nullptr;
  // Once the run has ended (the window closed, a quit signal) the rest of the script is not run.
  platform::ScriptConsole console(
      engine, [&runner, &running](int frames) {
        if (!runner.Run(frames) && running != nullptr) running->Stop();
      },
      std::cout);
  running = &console;
  console.Extend(windowCommands);
  const bool passed = console.RunFile(options_.script);
  if (passed && !console.quitRequested() && options_.frames > 0) runner.Run(options_.frames);
  return passed;
}

bool RunPlan::RunAutoplay(const platform::Engine& engine, Runner& runner) const {
  Autoplay bot(engine, options_.levels);
  const int budget = AutoplayFrameBudget();
  for (int frame = 0; frame < budget && !bot.done(); ++frame) {
    if (!runner.Run(1, [&bot] { bot.Step(); })) return true;  // ended from outside: the window, a signal
  }
  if (options_.frames >= 0) return true;  // as many frames as were asked
  if (!bot.done()) {
    // A bot stuck on some screen must not pass for one that played.
    platform::Debug::LogError(fmt::format("autoplay: not done after {} frames, {} of {} level(s) played; giving up",
                                          budget, bot.levelsPlayed(), options_.levels));
    return false;
  }
  runner.Run(kFramesAfterAutoplay);
  return true;
}

}  // namespace app
