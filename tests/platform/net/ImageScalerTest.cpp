/*
 * Runs the scaler on raw RGBA buffers, first for the output size over a table of pictures and
 * boxes, then for the averaged values of a small hand-made picture. The size cases fill the source
 * with 200 throughout, so any correct average is 200 again, whatever the ratio.
 */
#include "platform/net/ImageScaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Each side is limited on its own and proportions are not kept: 300x40 in a 150x90 box becomes
// 150x40. A box of 0x0 leaves the size alone.
struct Fit {
  int width, height, boxWidth, boxHeight, expectedWidth, expectedHeight;
};

class ImageScalerFitTest : public ::testing::TestWithParam<Fit> {};

TEST_P(ImageScalerFitTest, ShrinksEachSideToTheBoxAndNeverGrows) {
  const Fit fit = GetParam();
  const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(fit.width) * fit.height * 4U, 200);
  const auto image =
      platform::ImageScaler::ShrinkToFit(pixels.data(), fit.width, fit.height, fit.boxWidth, fit.boxHeight);
  EXPECT_EQ(image.width, fit.expectedWidth);
  EXPECT_EQ(image.height, fit.expectedHeight);
  ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(fit.expectedWidth) * fit.expectedHeight * 4U);
  EXPECT_EQ(image.rgba.front(), 200);
  EXPECT_EQ(image.rgba.back(), 200);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ImageScalerFitTest,
                         ::testing::Values(Fit{2048, 2048, 150, 90, 150, 90}, Fit{2, 2, 150, 90, 2, 2},
                                           Fit{300, 40, 150, 90, 150, 40}, Fit{151, 91, 150, 90, 150, 90},
                                           Fit{7, 5, 0, 0, 7, 5}, Fit{1000, 3, 3, 90, 3, 3}));

TEST(ImageScaler, EachTargetPixelIsTheAverageOfTheSourcePixelsItCovers) {
  // Two columns of 2x2 blocks: left white and black stripes, right all mid grey.
  const std::vector<std::uint8_t> pixels = {
      255, 255, 255, 255, 255, 255, 255, 255, 100, 100, 100, 100, 100, 100, 100, 100,  //
      0,   0,   0,   255, 0,   0,   0,   255, 100, 100, 100, 100, 100, 100, 100, 100,
  };
  // Each target pixel covers 2x2 source pixels: (255 + 255 + 0 + 0) / 4 = 127.5, rounded up to
  // 128. Alpha is averaged like the colours.
  const auto image = platform::ImageScaler::ShrinkToFit(pixels.data(), 4, 2, 2, 1);
  EXPECT_EQ(image.rgba, (std::vector<std::uint8_t>{128, 128, 128, 255, 100, 100, 100, 100}));
}

}  // namespace
