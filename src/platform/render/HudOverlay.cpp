#include "platform/render/HudOverlay.h"

#include "platform/ui/UiLayout.h"

namespace platform {
namespace {

constexpr float kMinimapSide = 180.0F;
constexpr float kMinimapLeft = 16.0F;
// From the top row's centre line down to the map: half a readout and a gap.
constexpr float kBelowTopRow = 48.0F;

}  // namespace

UiRect HudOverlay::MinimapRect(const UiLayout& layout) {
  const float scale = layout.scale();
  const glm::vec2 corner{kMinimapLeft * scale, layout.screenSize().y * (1.0F - kTopRow) + kBelowTopRow * scale};
  return {corner, corner + glm::vec2(kMinimapSide * scale)};
}

}  // namespace platform
