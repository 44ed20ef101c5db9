#pragma once
// The automation console: runs a line-based script against the running game,
// prints one result line per command ("ok ..." or "FAIL ...") and stops at
// the first failed expectation. Frames are run through the runner's callback,
// so `wait` and `frames` step the same loop the game uses. Commands are
// listed in the README.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/LogCapture.h"

namespace platform {

class Engine;
class ScriptCommands;

class ScriptConsole {
 public:
  using RunFrames = std::function<void(int frames)>;

  ScriptConsole(Engine& engine, RunFrames runFrames, std::ostream& out);

  // Runs every line; false at the first failure. Stops early after `quit`.
  bool RunFile(const std::filesystem::path& file);
  bool Run(std::istream& script);
  // One line; true when it passed (blank lines and # comments pass).
  bool Execute(std::string_view line);
  bool quitRequested() const { return quit_; }
  // Adds a runner's own commands; `commands` must outlive the console.
  void Extend(ScriptCommands& commands) { extensions_.push_back(&commands); }

 private:
  using Words = std::vector<std::string>;

  bool Dispatch(const Words& words, std::string& reason);
  bool Expect(const Words& words, std::string& reason);
  bool ExpectPref(const Words& words, std::string& reason) const;
  bool SetPref(const Words& words, std::string& reason);
  bool Key(const Words& words, std::string& reason);
  bool ExpectLog(std::string_view text, bool present, std::string& reason) const;

  Engine& engine_;
  RunFrames runFrames_;
  std::ostream& out_;
  LogCapture log_;
  std::size_t mark_ = 0;
  bool quit_ = false;
  std::vector<ScriptCommands*> extensions_;
};

}  // namespace platform
