#pragma once
// The automation console: runs a line-based script against the running game,
// prints one result line per command ("ok ..." or "FAIL ...") and stops at
// the first failed expectation. Frames are run through the runner's callback,
// so `wait` and `frames` step the same loop the game uses. Every command is a
// row of a command set (ScriptCommands); the README lists them all.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/ScriptCommands.h"

namespace platform {

class Engine;
class AdScriptCommands;
class CoreScriptCommands;
class GameplayScriptCommands;

class ScriptConsole {
 public:
  using RunFrames = std::function<void(int frames)>;

  ScriptConsole(Engine& engine, RunFrames runFrames, std::ostream& out);
  ~ScriptConsole();
  ScriptConsole(const ScriptConsole&) = delete;
  ScriptConsole& operator=(const ScriptConsole&) = delete;

  // Runs every line; false at the first failure or at a line too long to be
  // a command (named by `source` and its number). Stops early after `quit`.
  bool RunFile(const std::filesystem::path& file);
  bool Run(std::istream& script, std::string_view source = "script");
  // One line; true when it passed (blank lines and # comments pass).
  bool Execute(std::string_view line);
  // True after `quit`, or once the run ended under the script (Stop).
  bool quitRequested() const;
  // The run ended under the script (the window closed, a quit signal): no further line runs.
  void Stop() { stopped_ = true; }
  // Adds a runner's own commands; `commands` must outlive the console.
  void Extend(ScriptCommands& commands);
  // Every command's usage line, as the README lists them.
  std::vector<std::string> Usages() const;

 private:
  using Words = ScriptCommand::Words;

  bool Dispatch(const Words& words, std::string& reason) const;
  const ScriptCommand* Find(const Words& words) const;

  std::ostream& out_;
  std::unique_ptr<CoreScriptCommands> core_;
  std::unique_ptr<AdScriptCommands> ads_;
  std::unique_ptr<GameplayScriptCommands> gameplay_;
  std::vector<ScriptCommand> commands_;
  bool stopped_ = false;
};

}  // namespace platform
