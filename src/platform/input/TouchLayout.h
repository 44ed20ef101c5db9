#pragma once
// Where the on-screen touch controls sit in a window of a given size (window
// pixels): the fire, zoom and reload buttons in a column on the right, clear
// of the HUD's readouts, and the move stick's resting place on the left. The
// stick itself starts wherever the thumb lands on the left half; the rest of
// the right half looks. Sizes follow the window's short side, so they stay
// thumb-sized in landscape and portrait.

#include <array>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/input/TouchState.h"

namespace platform {

class TouchLayout {
 public:
  struct Circle {
    glm::vec2 centre{0.0F};
    float radius = 0.0F;
    bool Contains(glm::vec2 point) const;
  };
  struct Button {
    TouchState::Control control;
    std::string_view label;
    Circle circle;
  };
  static constexpr std::size_t kButtons = 3;

  explicit TouchLayout(glm::vec2 windowSize);

  // Pixels per authored pixel: the short side over 720.
  float unit() const { return unit_; }
  const std::array<Button, kButtons>& buttons() const { return buttons_; }
  Circle stickRest() const { return stickRest_; }
  float stickRadius() const { return stickRest_.radius; }

  // The control a finger landing at `point` takes, buttons first (never Ui: the runner's UI test decides that).
  TouchState::Control ControlAt(glm::vec2 point) const;
  // The stick's tilt for a thumb that landed at `start` and is at `at`: each axis -1..1, its length at most 1.
  glm::vec2 StickTilt(glm::vec2 start, glm::vec2 at) const;
  // How far the thumb went from where it landed, in stick radii (beyond 1: past the ring).
  float StickReach(glm::vec2 start, glm::vec2 at) const;

 private:
  glm::vec2 size_;
  float unit_;
  std::array<Button, kButtons> buttons_;
  Circle stickRest_;
};

}  // namespace platform
