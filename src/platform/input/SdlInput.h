#pragma once
// Turns SDL's events into the engine's input: keys (by their place on the
// keyboard, whose labels it reads into KeyboardLayout), mouse buttons and wheel
// into Input's keys (what each does is the binding table's, Controls), the
// mouse into look deltas while the look is captured, or into pointer events
// for the UI while it is free, and a game controller (sticks with dead zones,
// triggers, buttons) into its own keys, look and a menu cursor, and fingers
// into the touch controls (TouchInput). Window and app lifecycle events go
// back to the runner.
// Nothing of SDL starts until the first Poll.

#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/KeyCode.h"
#include "platform/input/SdlWindowEvent.h"
#include "platform/input/TouchInput.h"

union SDL_Event;

namespace platform {

class SdlInput {
 public:
  struct Options {
    float sensitivity = 1.0F;  // mouse look, multiplies kDegreesPerPixel
    bool invertY = false;
  };
  static constexpr float kDegreesPerPixel = 0.15F;
  static constexpr float kStickDeadZone = 0.25F;
  static constexpr float kStickLookDegreesPerSecond = 160.0F;
  static constexpr float kStickCursorPixelsPerSecond = 900.0F;

  SdlInput() = default;
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void SetOptions(const Options& options) { options_ = options; }
  const Options& options() const { return options_; }
  // Captured: the mouse looks and fires; free: the mouse points at the UI.
  void SetLookCaptured(bool captured);
  bool lookCaptured() const { return captured_; }
  // Tells the touch controls which fingers land on the UI's buttons.
  void SetButtonTest(TouchInput::ButtonTest test) { touch_.SetButtonTest(std::move(test)); }
  // The on-screen controls show while the player plays and the last input was touch.
  bool touchControlsShown() const { return captured_ && touch_.state().lastInputWasTouch(); }
  HudOverlay::TouchControls TouchOverlay(float toDrawable) const { return touch_.Overlay(windowSize_, toDrawable); }

  // Drains SDL's queue; `seconds` since the last poll moves the sticks' look and cursor.
  std::vector<SdlWindowEvent> Poll(float seconds, glm::vec2 windowSize);

  // The key at an SDL scancode's place; None when the game has no use for it.
  static KeyCode MapScancode(int scancode);
  // The SDL scancode of a keyboard key's place; SDL_SCANCODE_UNKNOWN (0) for others.
  static int SdlScancode(KeyCode key);
  // The key a controller button stands for.
  static KeyCode PadKey(int sdlButton);
  // Look degrees for a mouse motion, with sensitivity and invert-Y.
  static glm::vec2 LookDegrees(glm::vec2 motionPixels, const Options& options);
  // A stick axis (-32768..32767) to -1..1 with the dead zone removed.
  static float StickValue(int raw);

 private:
  void Handle(const SDL_Event& event, std::vector<SdlWindowEvent>& out);
  void HandleController(const SDL_Event& event, std::vector<SdlWindowEvent>& out);
  void OpenController(int deviceIndex);
  void HandleFinger(const SDL_Event& event, std::vector<SdlWindowEvent>& out);
  void StepController(float seconds, glm::vec2 windowSize, std::vector<SdlWindowEvent>& out);
  void SetHeld(KeyCode key, bool held);
  static void Pulse(KeyCode key);  // down and up within one frame (a wheel notch)
  void ReleaseAll();

  Options options_;
  bool captured_ = false;
  bool started_ = false;
  void* controller_ = nullptr;  // the one pad played with: the first plugged in
  int controllerId_ = -1;       // its SDL instance id
  bool held_[static_cast<int>(KeyCode::Count)] = {};
  glm::vec2 cursor_{-1.0F};
  glm::vec2 windowSize_{1.0F};
  TouchInput touch_;
};

}  // namespace platform
