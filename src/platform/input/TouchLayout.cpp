#include "platform/input/TouchLayout.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace platform {
namespace {

constexpr float kShortSide = 720.0F;
// Authored at a short side of 720 px.
constexpr float kFireRadius = 75.0F;
constexpr float kSmallRadius = 50.0F;
constexpr float kStickRadius = 70.0F;
constexpr float kRightMargin = 130.0F;   // from the right edge to the column's centre
constexpr float kBottomMargin = 250.0F;  // from the bottom to the fire button's centre, above the readouts
constexpr float kHighestFire = 0.62F;    // the fire button never sits lower than this much of the height
constexpr glm::vec2 kZoomFromFire{0.0F, -150.0F};
constexpr glm::vec2 kReloadFromFire{-140.0F, -70.0F};
constexpr float kStickRestX = 0.22F;  // of the width

}  // namespace

bool TouchLayout::Circle::Contains(glm::vec2 point) const { return glm::distance(point, centre) <= radius; }

TouchLayout::TouchLayout(glm::vec2 windowSize)
    : size_(windowSize), unit_(std::max(std::min(windowSize.x, windowSize.y), 1.0F) / kShortSide) {
  const float row = std::min(windowSize.y - kBottomMargin * unit_, windowSize.y * kHighestFire);
  const glm::vec2 fire{windowSize.x - kRightMargin * unit_, row};
  buttons_ = {{
      {TouchState::Control::Fire, "Fire", {fire, kFireRadius * unit_}},
      {TouchState::Control::Zoom, "Zoom", {fire + kZoomFromFire * unit_, kSmallRadius * unit_}},
      {TouchState::Control::Reload, "Reload", {fire + kReloadFromFire * unit_, kSmallRadius * unit_}},
  }};
  stickRest_ = {{windowSize.x * kStickRestX, row}, kStickRadius * unit_};
}

TouchState::Control TouchLayout::ControlAt(glm::vec2 point) const {
  for (const Button& button : buttons_) {
    if (button.circle.Contains(point)) return button.control;
  }
  return point.x < size_.x * 0.5F ? TouchState::Control::Stick : TouchState::Control::Look;
}

glm::vec2 TouchLayout::StickTilt(glm::vec2 start, glm::vec2 at) const {
  const glm::vec2 tilt = (at - start) / stickRadius();
  const float length = glm::length(tilt);
  return length > 1.0F ? tilt / length : tilt;
}

float TouchLayout::StickReach(glm::vec2 start, glm::vec2 at) const { return glm::distance(start, at) / stickRadius(); }

}  // namespace platform
