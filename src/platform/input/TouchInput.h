#pragma once
// What the fingers do. While the player plays, a finger on one of the HUD's
// buttons presses it through the UI pointer, exactly as a click does; one on
// the fire, zoom or reload button holds fire, switches zoom or reloads; one
// landing elsewhere on the left half is the move stick (it holds the same
// move actions the keys do, and run when pushed well past its ring),
// elsewhere on the right half it looks, as the
// mouse does. A finger on the fire button looks too, so the thumb can aim
// while it shoots. Outside play the first finger is the UI's pointer.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/SdlWindowEvent.h"
#include "platform/input/TouchState.h"
#include "platform/render/HudOverlay.h"

namespace platform {

class TouchLayout;

class TouchInput {
 public:
  enum class Phase { Down, Move, Up };
  // Whether a point (window pixels) is on a button of the UI.
  using ButtonTest = std::function<bool(glm::vec2 point)>;
  static constexpr float kStickDeadZone = 0.3F;  // of the stick's radius, per axis
  static constexpr float kRunReach = 2.0F;       // stick radii: a thumb pushed this far runs

  void SetButtonTest(ButtonTest test) { buttonTest_ = std::move(test); }

  // One finger event at `fraction` of the window. Pointer events for the UI go to `out`;
  // the result is how far (window pixels) the finger dragged the view.
  glm::vec2 Handle(Phase phase, std::int64_t finger, glm::vec2 fraction, glm::vec2 windowSize, bool playing,
                   std::vector<SdlWindowEvent>& out);
  // Play stopped (a dialog, the player died): what the controls held lets go.
  void Stop();
  void NoteOtherInput() { state_.NoteOtherInput(); }

  const TouchState& state() const { return state_; }
  bool zoomed() const { return zoomed_; }
  // The controls as they are drawn, in drawable pixels (`toDrawable` per window pixel).
  HudOverlay::TouchControls Overlay(glm::vec2 windowSize, float toDrawable) const;

 private:
  void Down(const TouchState::Finger& finger, std::vector<SdlWindowEvent>& out);
  glm::vec2 Moved(const TouchState::Finger& finger, glm::vec2 moved, const TouchLayout& layout,
                  std::vector<SdlWindowEvent>& out);
  void Up(const TouchState::Finger& finger, std::vector<SdlWindowEvent>& out);
  void SetZoom(bool zoomed);
  static void Steer(glm::vec2 tilt, bool run);

  TouchState state_;
  ButtonTest buttonTest_;
  bool zoomed_ = false;
};

}  // namespace platform
