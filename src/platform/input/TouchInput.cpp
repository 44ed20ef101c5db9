/*
 * Turns finger events into UI pointer events, held actions and a view drag. Handle converts the
 * position to pixels, lets TouchState record the finger and its control, then passes that finger
 * to Down, Moved or Up, which act on the control it owns. Ownership is settled when the finger
 * lands and does not follow it as it slides; only Stop takes it away early. Zoom outlives its
 * finger, so zoomed_ keeps it here and SetZoom mirrors it into the action.
 */
#include "platform/input/TouchInput.h"

#include "platform/input/TouchActions.h"
#include "platform/input/TouchLayout.h"

namespace platform {
namespace {

using Control = TouchState::Control;

SdlWindowEvent Pointer(SdlWindowEvent::Type type, glm::vec2 point) { return {type, point}; }

}  // namespace

glm::vec2 TouchInput::Handle(Phase phase, std::int64_t finger, glm::vec2 fraction, glm::vec2 windowSize, bool playing,
                             std::vector<SdlWindowEvent>& out) {
  const TouchLayout layout(windowSize);
  const glm::vec2 at = TouchState::ToPixels(fraction, windowSize);
  switch (phase) {
    case Phase::Down: {
      // The UI's buttons come first: the HUD's own buttons stay where the design put them.
      Control control = Control::Ui;
      // Out of play, or over a UI button, the control stays Ui. A second finger there finds Ui
      // taken and owns nothing, so one finger at a time drives the pointer.
      if (playing && !(buttonTest_ && buttonTest_(at))) control = layout.ControlAt(at);
      Down(state_.Down(finger, at, control), out);
      return glm::vec2(0.0F);
    }
    case Phase::Move: {
      const glm::vec2 moved = state_.Move(finger, at);
      // Looked up after Move, so its position is already the new one; a finger that is not down is
      // not found and drags nothing.
      const TouchState::Finger* moving = state_.Find(finger);
      return moving != nullptr ? Moved(*moving, moved, layout, out) : glm::vec2(0.0F);
    }
    case Phase::Up:
      if (const std::optional<TouchState::Finger> left = state_.Up(finger)) Up(*left, out);
      return glm::vec2(0.0F);
  }
  return glm::vec2(0.0F);
}

void TouchInput::Down(const TouchState::Finger& finger, std::vector<SdlWindowEvent>& out) {
  switch (finger.control) {
    case Control::Ui:
      out.push_back(Pointer(SdlWindowEvent::Type::PointerMoved, finger.at));
      out.push_back(Pointer(SdlWindowEvent::Type::PointerPressed, finger.at));
      return;
    case Control::Fire: TouchActions::Hold(Action::Fire, true); return;
    // Switches on landing and ignores the lift, so zoom stays on until the next press or Stop.
    case Control::Zoom: SetZoom(!zoomed_); return;
    case Control::Reload: TouchActions::Tap(Action::Reload); return;
    case Control::Stick:
    case Control::Look:
    case Control::None: return;
  }
}

glm::vec2 TouchInput::Moved(const TouchState::Finger& finger, glm::vec2 moved, const TouchLayout& layout,
                            std::vector<SdlWindowEvent>& out) {
  switch (finger.control) {
    case Control::Ui: out.push_back(Pointer(SdlWindowEvent::Type::PointerMoved, finger.at)); return glm::vec2(0.0F);
    case Control::Stick:
      // The tilt's length stops at 1, so running is judged by the uncapped reach: with a 70 px
      // radius, a thumb 140 px from its start reaches 2.0 and runs.
      Steer(layout.StickTilt(finger.start, finger.at), layout.StickReach(finger.start, finger.at) >= kRunReach);
      return glm::vec2(0.0F);
    case Control::Look:
    case Control::Fire: return moved;
    case Control::Zoom:
    case Control::Reload:
    case Control::None: return glm::vec2(0.0F);
  }
  return glm::vec2(0.0F);
}

void TouchInput::Up(const TouchState::Finger& finger, std::vector<SdlWindowEvent>& out) {
  if (finger.control == Control::Ui) {
    out.push_back(Pointer(SdlWindowEvent::Type::PointerReleased, finger.at));
    // A lifted finger hovers over nothing.
    out.push_back(Pointer(SdlWindowEvent::Type::PointerMoved, glm::vec2(-1.0F)));
  }
  if (finger.control == Control::Stick) Steer(glm::vec2(0.0F), false);
  if (finger.control == Control::Fire) TouchActions::Hold(Action::Fire, false);
}

void TouchInput::Stop() {
  Steer(glm::vec2(0.0F), false);
  TouchActions::Hold(Action::Fire, false);
  SetZoom(false);
  // The fingers are still down, so without this a resting thumb's next move would steer again. The
  // UI's finger keeps its control, and its release still reaches the UI.
  state_.Disown();
}

void TouchInput::SetZoom(bool zoomed) {
  zoomed_ = zoomed;
  TouchActions::Hold(Action::Zoom, zoomed);
}

// Screen y grows down, so a thumb pushed up walks forward.
void TouchInput::Steer(glm::vec2 tilt, bool run) {
  // Each axis is tested alone, so a tilt of (0.7, -0.7) holds right and forward together. Every
  // direction is written on each call, which is how a zero tilt lets go of them all.
  TouchActions::Hold(Action::MoveForward, tilt.y < -kStickDeadZone);
  TouchActions::Hold(Action::MoveBack, tilt.y > kStickDeadZone);
  TouchActions::Hold(Action::MoveLeft, tilt.x < -kStickDeadZone);
  TouchActions::Hold(Action::MoveRight, tilt.x > kStickDeadZone);
  TouchActions::Hold(Action::Run, run);
}

HudOverlay::TouchControls TouchInput::Overlay(glm::vec2 windowSize, float toDrawable) const {
  const TouchLayout layout(windowSize);
  HudOverlay::TouchControls controls;
  controls.stickRadius = layout.stickRadius() * toDrawable;
  const TouchState::Finger* thumb = state_.Owner(Control::Stick);
  controls.stickHeld = thumb != nullptr;
  const glm::vec2 base = thumb != nullptr ? thumb->start : layout.stickRest().centre;
  const glm::vec2 tilt = thumb != nullptr ? layout.StickTilt(thumb->start, thumb->at) : glm::vec2(0.0F);
  controls.stickBase = base * toDrawable;
  // The tilt is at most 1 long, so the knob stops at the ring however far the thumb goes.
  controls.stickKnob = (base + tilt * layout.stickRadius()) * toDrawable;
  for (const TouchLayout::Button& button : layout.buttons()) {
    const bool held = state_.Owner(button.control) != nullptr || (button.control == Control::Zoom && zoomed_);
    controls.buttons.push_back({button.circle.centre * toDrawable, button.circle.radius * toDrawable, button.label, held});
  }
  return controls;
}

}  // namespace platform
