#pragma once
// Puts made-up window, keyboard, mouse, touch and app events into SDL's
// queue, and drives a virtual game controller, so scripted desktop runs go
// through the same event path a player's hands, the window manager and a
// phone's platform do. A virtual display has no window manager to move the
// focus, hence the focus events; points are in window pixels.

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "platform/input/KeyCode.h"

namespace platform {

class SdlEventInjector {
 public:
  enum class AppEvent { WillEnterBackground, DidEnterForeground, Terminating, LowMemory };

  static void Focus(std::uint32_t windowId, bool gained);
  static void Minimize(std::uint32_t windowId, bool minimized);
  // The pointer moves to `point`, then the left button goes down and up there.
  static void Click(std::uint32_t windowId, glm::ivec2 point);
  // The pointer moves to `point`; with `press`, the left button then goes down there (and stays).
  static void PointerTo(std::uint32_t windowId, glm::ivec2 point, bool press = false);
  // A keyboard key or mouse button (Mouse0..2) down or up, or a wheel notch (WheelUp, WheelDown);
  // false, with the reason, for a key no keyboard or mouse has. A keyboard key says what the
  // system's layout prints on it, or `printed` (a letter or digit key: what it stands for on a
  // US keyboard), as a keyboard of another layout would.
  static bool Key(std::uint32_t windowId, KeyCode key, bool down, std::string& reason, KeyCode printed = KeyCode::None);
  static void App(AppEvent event);
  // The mouse moved by `pixels` (as a captured mouse reports it).
  static void MouseMotion(std::uint32_t windowId, glm::ivec2 pixels);

  // A finger (0..9) on the touch screen; `at` in fractions of the window.
  enum class Finger { Down, Move, Up };
  static void Touch(std::uint32_t windowId, int finger, Finger phase, glm::vec2 at, glm::vec2 moved = glm::vec2(0.0F));

  // The virtual game controllers (1 or 2): each plugged in on first use; buttons are pad keys
  // (PadA, PadStart...), axes -1..1 (the left stick, the right stick, the triggers 0..1).
  static constexpr int kPads = 2;
  enum class Axis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
  static bool PadButton(int pad, KeyCode button, bool down, std::string& reason);
  static bool PadAxis(int pad, Axis axis, float value, std::string& reason);
  // Plugs a controller in, or pulls it out as a player pulls the cable.
  static bool PadPlug(int pad, bool plugged, std::string& reason);
};

}  // namespace platform
