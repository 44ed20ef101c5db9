/*
 * Draws the game's icons by name and judges them from their pixels alone, by how much of the
 * square is covered and by whether chosen points are solid or clear. The icons have to be added to
 * the sprite art before the first one is drawn.
 */
#include "scenes/IconArt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/gl/SpriteArt.h"

namespace {

// x and y are shares of the image from its top left corner and must stay below 1: in an image 64
// wide, 0.5 is column 32, while 1.0 would be column 64, past the end of the row. The + 3 picks the
// alpha byte of the pixel, and more than half opaque counts as shown.
bool Shows(const platform::DecodedImage& image, float x, float y) {
  const int px = static_cast<int>(x * static_cast<float>(image.width));
  const int py = static_cast<int>(y * static_cast<float>(image.height));
  return image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4 + 3] > 127;
}

// Starts at the first alpha byte and steps one pixel of four bytes at a time, so colour plays no
// part.
float Covered(const platform::DecodedImage& image) {
  int shown = 0;
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) shown += image.rgba[i] > 127 ? 1 : 0;
  return static_cast<float>(shown) / static_cast<float>(image.width * image.height);
}

// Each icon covers a plausible share of its square, and shows where its shape
// must show and not where it must not (a star's tip but not the square's corner;
// a padlock's body but not its keyhole; ...).
TEST(IconArt, EachIconIsDrawnInItsShape) {
  scenes::IconArt::Add();
  struct Point {
    float x, y;
    bool shown;
  };
  // least and most bound the covered share, so a blank or a completely filled square fails even if
  // a few points happen to match.
  struct Case {
    const char* name;
    float least;
    float most;
    std::vector<Point> points;
  };
  const Case cases[] = {
      {scenes::IconArt::kStar, 0.2F, 0.45F, {{0.5F, 0.1F, true}, {0.5F, 0.55F, true}, {0.05F, 0.05F, false}, {0.5F, 0.9F, false}}},
      {scenes::IconArt::kLock, 0.3F, 0.6F, {{0.3F, 0.7F, true}, {0.5F, 0.62F, false}, {0.5F, 0.25F, true}, {0.5F, 0.38F, false}}},
      {scenes::IconArt::kCash, 0.3F, 0.5F, {{0.07F, 0.5F, true}, {0.5F, 0.1F, false}, {0.5F, 0.38F, false}}},
      {scenes::IconArt::kCamera, 0.3F, 0.6F, {{0.15F, 0.7F, true}, {0.5F, 0.4F, false}, {0.5F, 0.56F, true}}},
      {scenes::IconArt::kMeat, 0.2F, 0.5F, {{0.4F, 0.4F, true}, {0.9F, 0.1F, false}, {0.68F, 0.68F, true}}},
      {scenes::IconArt::kTrap, 0.12F, 0.45F, {{0.5F, 0.16F, true}, {0.08F, 0.46F, true}, {0.5F, 0.81F, true}, {0.5F, 0.46F, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::DecodedImage image = platform::SpriteArt::Draw(c.name);
    ASSERT_EQ(image.width, platform::SpriteArt::kSide);
    EXPECT_GE(Covered(image), c.least);
    EXPECT_LE(Covered(image), c.most);
    for (const Point& point : c.points) EXPECT_EQ(Shows(image, point.x, point.y), point.shown) << point.x << "," << point.y;
  }
}

}  // namespace
