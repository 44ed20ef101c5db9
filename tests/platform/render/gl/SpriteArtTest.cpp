/*
 * Checks the pictures drawn by name, judging them by size, by the share of pixels that show and by
 * their strongest alpha, so small changes to a drawing do not fail the test. A name with no
 * picture must give an empty pixel buffer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/render/gl/SpriteArt.h"

namespace {

// Share of the picture's pixels that show (alpha over half).
float Covered(const platform::DecodedImage& image) {
  int shown = 0;
  // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 reads alpha alone.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) shown += image.rgba[i] > 127 ? 1 : 0;
  return static_cast<float>(shown) / static_cast<float>(image.width * image.height);
}

TEST(SpriteArt, DrawsEachOfTheGamesPicturesAndNothingForOtherNames) {
  struct Case {
    std::string name;
    float least;
    float most;
    int opacity;  // of the most opaque pixel
  };
  // The last picture must show at every pixel, so its bounds are both 1. Its strongest alpha of
  // 140 is not far above the 127 at which a pixel stops counting.
  const Case cases[] = {
      {"Crosshair", 0.05F, 0.3F, 255},         // thin arms
      {"PickUpHand", 0.25F, 0.7F, 255},        // a solid hand
      {"SelectedCamera", 0.5F, 0.95F, 255},    // a framed button
      {"UnSelectedCamera", 1.0F, 1.0F, 140},   // a whole, dimmed button
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::DecodedImage image = platform::SpriteArt::Draw(c.name);
    // Asserted before Covered is called, which divides by the number of pixels and has no answer
    // for an empty picture.
    ASSERT_EQ(image.width, platform::SpriteArt::kSide);
    ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(image.width * image.height * 4));
    EXPECT_GE(Covered(image), c.least);
    EXPECT_LE(Covered(image), c.most);
    int opacity = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) opacity = std::max<int>(opacity, image.rgba[i]);
    EXPECT_EQ(opacity, c.opacity);
  }
  EXPECT_TRUE(platform::SpriteArt::Draw("moregame_0").rgba.empty());
  EXPECT_TRUE(platform::SpriteArt::Draw("").rgba.empty());
}

}  // namespace
