/*
 * Checks where test ads are placed in a window, in pixels with y growing downwards. Banner
 * rectangles come from a static function given the size, the position, the window and the UI
 * scale. A full layout is built from the set of shown ads and answers what is drawn and whether a
 * point hits the close control.
 */
#include "platform/ui/AdOverlayLayout.h"

#include <gtest/gtest.h>

namespace {

using platform::AdOverlayLayout;
using platform::AdPosition;
using platform::AdSize;

struct BannerCase {
  AdSize size;
  AdPosition position;
  glm::vec2 screen;
  glm::vec2 expectedMin, expectedMax;
};

class AdOverlayBanner : public ::testing::TestWithParam<BannerCase> {};

TEST_P(AdOverlayBanner, SitsAtItsPositionWithItsSize) {
  const BannerCase& c = GetParam();
  const float scale = platform::UiLayout(c.screen).scale();
  const platform::UiRect rect = AdOverlayLayout::BannerRect(c.size, c.position, c.screen, scale);
  EXPECT_EQ(rect.min, c.expectedMin);
  EXPECT_EQ(rect.max, c.expectedMax);
}

// A smart banner spans the window's width at 50 high, and a medium rectangle is 300 by 250. Bottom
// right at 1280x720 therefore starts at 1280 - 300 = 980 and 720 - 250 = 470. At 1920x1080 the
// scale is 1.5, so the size is 450 by 375 and the corner 1470, 705.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdOverlayBanner,
    ::testing::Values(BannerCase{AdSize::SmartBanner, AdPosition::Top, {1280, 720}, {0, 0}, {1280, 50}},
                      BannerCase{AdSize::SmartBanner, AdPosition::Bottom, {1280, 720}, {0, 670}, {1280, 720}},
                      BannerCase{AdSize::MediumRectangle, AdPosition::BottomRight, {1280, 720}, {980, 470}, {1280, 720}},
                      BannerCase{AdSize::MediumRectangle, AdPosition::TopLeft, {1280, 720}, {0, 0}, {300, 250}},
                      BannerCase{AdSize::MediumRectangle, AdPosition::Center, {1280, 720}, {490, 235}, {790, 485}},
                      // At 1920x1080 the medium rectangle grows with the layout.
                      BannerCase{AdSize::MediumRectangle, AdPosition::BottomRight, {1920, 1080}, {1470, 705}, {1920, 1080}}));

TEST(AdOverlayLayout, AFullScreenAdCoversTheWindowWithACloseControlTopRight) {
  platform::ShownAds shown;
  shown.fullScreen = platform::AdFormat::Interstitial;
  const AdOverlayLayout layout(shown, {1280, 720});

  // Has to be an assertion that stops the test, as the next lines dereference the result.
  ASSERT_TRUE(layout.fullScreen());
  EXPECT_EQ(layout.fullScreen()->rect.size(), glm::vec2(1280, 720));
  EXPECT_NE(layout.fullScreen()->label.find("Test Ad"), std::string::npos);
  EXPECT_TRUE(layout.HitsClose({1230, 45}));
  EXPECT_FALSE(layout.HitsClose({640, 360}));
}

TEST(AdOverlayLayout, WithoutAFullScreenAdNothingIsClosed) {
  platform::ShownAds shown;
  shown.banners.push_back({"unit", AdSize::SmartBanner, AdPosition::Bottom, true});
  const AdOverlayLayout layout(shown, {1280, 720});

  EXPECT_FALSE(layout.fullScreen());
  ASSERT_EQ(layout.banners().size(), 1U);
  EXPECT_EQ(layout.banners()[0].label, "Test Ad");
  // The point that closes a full-screen ad does nothing here: a banner brings no close control.
  EXPECT_FALSE(layout.HitsClose({1230, 45}));
}

}  // namespace
