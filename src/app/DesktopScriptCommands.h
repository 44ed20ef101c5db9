#pragma once
// The script console's commands for the desktop window, so window tests can
// do what a player and the window manager do:
//   window size W H               the window is resized to W x H pixels
//   window focus lost|gained      the window loses or regains the focus
//   pointer click X Y             a left click at X, Y (fractions of the window, 0..1)
//   pointer click PATH            a left click at the middle of a UI object as laid out on the window
//   window minimize|restore       the window is minimised or restored
//   send key NAME down|up|tap     a keyboard key, mouse button or wheel notch (WheelUp/WheelDown)
//   send mouse DX DY              the mouse moves by DX, DY pixels
//   send app background|foreground|terminating|lowmemory   the platform's app lifecycle
//   send pad BUTTON down|up       a button of the virtual game controller (PadA, PadStart...)
//   send pad axis AXIS V          one of its axes (leftx lefty rightx righty -1..1, triggers 0..1)
//   send touch down|move|up FINGER X Y   finger 0..9 at X, Y (fractions of the window)
//   send touch tap FINGER PATH    the finger lands on and leaves the UI element at PATH, at its centre
//   expect window size W H        the window is W x H pixels
//   expect world size W H         the world was last drawn into W x H pixels (the render scale)
//   expect vsync on|off           what the window last asked of the display driver
//   expect volume master|effects P   the mixer's volume, in percent
//   expect fps shown|hidden       the FPS readout in the corner
// Events go through SDL's queue and reach the game on the next frame. Without
// a window (a headless run) each of them fails and says why.

#include <array>

#include <glm/vec2.hpp>

#include "platform/script/ScriptCommands.h"

namespace platform {
class GlWindow;
}  // namespace platform

namespace app {
class DesktopRunner;
}  // namespace app

namespace app {

class DesktopScriptCommands : public platform::ScriptCommands {
 public:
  // `window`: the run's window, or nullptr for a run without one; `desktop` likewise.
  DesktopScriptCommands(platform::GlWindow* window, const DesktopRunner* desktop) : window_(window), desktop_(desktop) {}

  std::vector<platform::ScriptCommand> Commands() override;

 private:
  bool Size(const Words& words, std::string& reason);
  bool Focus(const Words& words, std::string& reason);
  bool Click(const Words& words, std::string& reason);
  bool Hover(const Words& words, std::string& reason);
  bool Hold(const Words& words, std::string& reason);
  // Where "X Y" (fractions of the window) or "PATH" (the centre of that UI object as laid out) from words[2] on is.
  bool PointFrom(const Words& words, glm::ivec2& point, std::string& reason) const;
  bool ElementCentre(const std::string& path, glm::vec2& centre, std::string& reason) const;
  bool ExpectSize(const Words& words, std::string& reason);
  bool Minimize(const Words& words, std::string& reason);
  bool SendKey(const Words& words, std::string& reason);
  bool SendMouse(const Words& words, std::string& reason);
  bool SendPadButton(const Words& words, std::string& reason);
  bool SendPadAxis(const Words& words, std::string& reason);
  bool SendPadPlug(const Words& words, std::string& reason);
  bool SendApp(const Words& words, std::string& reason);
  bool SendTouch(const Words& words, std::string& reason);
  bool ExpectWorldSize(const Words& words, std::string& reason);
  bool ExpectVsync(const Words& words, std::string& reason);
  bool ExpectVolume(const Words& words, std::string& reason);
  bool ExpectFps(const Words& words, std::string& reason);
  bool SendTouchTap(const Words& words, std::string& reason);

  static constexpr int kLastFinger = 9;
  platform::GlWindow* window_;
  const DesktopRunner* desktop_;
  std::array<glm::vec2, kLastFinger + 1> fingers_{};  // where each finger was last put
};

}  // namespace app
