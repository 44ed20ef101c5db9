/*
 * Computes window rectangles for the ads being shown, once, in the constructor. Sizes are scaled
 * by the factor UiLayout derives from the window, so ads grow and shrink with the rest of the UI.
 */
#include "platform/ui/AdOverlayLayout.h"

#include <glm/common.hpp>

namespace platform {
namespace {

constexpr float kBannerHeight = 50.0F;
constexpr glm::vec2 kMediumRectangle{300.0F, 250.0F};
constexpr float kCloseSize = 64.0F;
constexpr float kCloseMargin = 16.0F;

}  // namespace

AdOverlayLayout::AdOverlayLayout(const ShownAds& shown, glm::vec2 screenSize) {
  const float scale = UiLayout(screenSize).scale();
  for (const ShownBanner& banner : shown.banners) {
    banners_.push_back({BannerRect(banner.size, banner.position, screenSize, scale), "Test Ad"});
  }
  if (!shown.fullScreen) return;
  FullScreen full;
  full.rect = {{0.0F, 0.0F}, screenSize};
  const float side = kCloseSize * scale;
  const float margin = kCloseMargin * scale;
  // On a 1280x720 window the scale is 1, so the control spans x 1200 to 1264 and y 16 to 80.
  full.close = {{screenSize.x - margin - side, margin}, {screenSize.x - margin, margin + side}};
  full.label = std::string("Test Ad: ") + AdFormatName(*shown.fullScreen);
  fullScreen_ = full;
}

UiRect AdOverlayLayout::BannerRect(AdSize size, AdPosition position, glm::vec2 screenSize, float scale) {
  // Sizes other than the medium rectangle span the full window width; only their height scales.
  const glm::vec2 extent = size == AdSize::MediumRectangle ? kMediumRectangle * scale
                                                           : glm::vec2(screenSize.x, kBannerHeight * scale);
  // The space left over decides the offsets. Clamping it at zero pins an ad larger than the window
  // to the left or top edge instead of starting it outside.
  const glm::vec2 room = glm::max(screenSize - extent, glm::vec2(0.0F));
  // Centred unless a case below replaces it.
  glm::vec2 at{room.x * 0.5F, room.y * 0.5F};
  switch (position) {
    case AdPosition::Top: at = {room.x * 0.5F, 0.0F}; break;
    case AdPosition::Bottom: at = {room.x * 0.5F, room.y}; break;
    case AdPosition::TopLeft: at = {0.0F, 0.0F}; break;
    case AdPosition::TopRight: at = {room.x, 0.0F}; break;
    case AdPosition::BottomLeft: at = {0.0F, room.y}; break;
    case AdPosition::BottomRight: at = {room.x, room.y}; break;
    case AdPosition::Center: break;
  }
  return {at, at + extent};
}

}  // namespace platform
