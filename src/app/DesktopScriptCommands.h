#pragma once
// The script console's commands for the desktop window, so window tests can
// do what a player and the window manager do:
//   window size W H               the window is resized to W x H pixels
//   window focus lost|gained      the window loses or regains the focus
//   pointer click X Y             a left click at X, Y (fractions of the window, 0..1)
//   expect window size W H        the window is W x H pixels
// Events go through SDL's queue and reach the game on the next frame. Without
// a window (a headless run) each of them fails and says why.

#include "platform/script/ScriptCommands.h"

namespace platform {
class GlWindow;
}  // namespace platform

namespace app {

class DesktopScriptCommands : public platform::ScriptCommands {
 public:
  // `window`: the run's window, or nullptr for a run without one.
  explicit DesktopScriptCommands(platform::GlWindow* window) : window_(window) {}

  std::vector<platform::ScriptCommand> Commands() override;

 private:
  bool Size(const Words& words, std::string& reason);
  bool Focus(const Words& words, std::string& reason);
  bool Click(const Words& words, std::string& reason);
  bool ExpectSize(const Words& words, std::string& reason);

  platform::GlWindow* window_;
};

}  // namespace app
