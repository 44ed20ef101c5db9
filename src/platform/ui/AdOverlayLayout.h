#pragma once
// Where the ad network's visible ads sit on the window: each banner at
// its position and size, and the full-screen ad over everything with a close
// control in its top right corner. The renderer draws these rectangles and the
// pointer tests the close control against the same ones. Every ad is labelled
// as a test ad.

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ads/ShownAds.h"
#include "platform/ui/UiLayout.h"

namespace platform {

class AdOverlayLayout {
 public:
  struct Banner {
    UiRect rect;
    std::string label;
  };
  struct FullScreen {
    UiRect rect;
    UiRect close;
    std::string label;
  };

  AdOverlayLayout(const ShownAds& shown, glm::vec2 screenSize);

  const std::vector<Banner>& banners() const { return banners_; }
  const std::optional<FullScreen>& fullScreen() const { return fullScreen_; }
  bool HitsClose(glm::vec2 point) const { return fullScreen_ && fullScreen_->close.Contains(point); }

  // A banner's rectangle for its size and position on a window.
  static UiRect BannerRect(AdSize size, AdPosition position, glm::vec2 screenSize, float scale);

 private:
  std::vector<Banner> banners_;
  std::optional<FullScreen> fullScreen_;
};

}  // namespace platform
