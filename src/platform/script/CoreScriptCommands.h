/*
 * Keeps what one script run carries between its commands: a log capture, a position mark and a
 * quit flag, beside the engine it works on and the callback that runs frames. Commands lists the
 * handlers as rows, and the console calls them one at a time through those rows. After each
 * command the console reads quitRequested to decide whether to take another line.
 */
#pragma once
// The script console's own commands: frames and waiting, clicks, keys, the
// preference store, the log, the time scale and quitting. See the README.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/LogCapture.h"
#include "platform/script/ScriptCommands.h"

namespace platform {

class Engine;

class CoreScriptCommands final : public ScriptCommands {
 public:
  using RunFrames = std::function<void(int frames)>;

  CoreScriptCommands(Engine& engine, RunFrames runFrames) : engine_(engine), runFrames_(std::move(runFrames)) {}

  // Rows built with Row hold a plain pointer to this object, so it must outlive every copy of
  // them.
  std::vector<ScriptCommand> Commands() override;
  bool quitRequested() const { return quit_; }

 private:
  bool Wait(const Words& words, std::string& reason);
  bool WaitForLog(const Words& words, std::string& reason);
  bool Frames(const Words& words, std::string& reason);
  bool Click(const Words& words, std::string& reason);
  bool ExpectScene(const Words& words, std::string& reason);
  bool ExpectActive(const Words& words, std::string& reason);
  bool ExpectText(const Words& words, std::string& reason);
  bool ExpectPref(const Words& words, std::string& reason);
  bool SetPref(const Words& words, std::string& reason);
  bool SavePrefs(const Words& words, std::string& reason);
  bool MarkLog(const Words& words, std::string& reason);
  bool ExpectLog(const Words& words, std::string& reason);
  bool ExpectNoLog(const Words& words, std::string& reason);
  bool Key(const Words& words, std::string& reason);
  bool ExpectTimeScale(const Words& words, std::string& reason);
  bool Quit(const Words& words, std::string& reason);
  bool LogHolds(std::string_view text, bool present, std::string& reason) const;

  // Held by reference: the engine must outlive this set.
  Engine& engine_;
  RunFrames runFrames_;
  LogCapture log_;
  std::size_t mark_ = 0;
  bool quit_ = false;
};

}  // namespace platform
