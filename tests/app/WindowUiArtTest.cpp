// The UI's own pictures in a real window: the atlas they share grows as more
// are drawn, and every picture, drawn before or after it grew, shows its own art.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl/GlUiRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/SpriteArt.h"
#include "platform/ui/Sprite.h"
#include "support/WindowDisplay.h"

namespace {

constexpr glm::ivec2 kSize{640, 360};
constexpr int kSide = platform::SpriteArt::kSide;
// More than one row of the atlas's cells, so it grows twice while they are drawn.
constexpr int kPictures = 20;

// Picture i covers its cell's left (i + 1) / (kPictures + 1): a cell mixed up shows another width.
float CoveredWidth(int i) { return static_cast<float>(i + 1) / static_cast<float>(kPictures + 1); }

std::string NameOf(int i) { return "TestBar" + std::to_string(i); }

glm::vec2 CornerOf(int i) {
  constexpr int kColumns = kSize.x / kSide;
  return {static_cast<float>(i % kColumns * kSide), static_cast<float>(i / kColumns * kSide)};
}

// The drawn pixels of picture i's middle row, left to right: is each lit?
std::vector<bool> LitAcross(int i, glm::ivec2 drawable) {
  const glm::ivec2 corner(CornerOf(i));
  std::vector<std::array<std::uint8_t, 4>> row(kSide);
  glReadPixels(corner.x, drawable.y - 1 - (corner.y + kSide / 2), kSide, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
  std::vector<bool> lit;
  for (const auto& pixel : row) lit.push_back(pixel[0] > 128);
  return lit;
}

TEST(WindowUiArt, EachPictureShowsItsOwnArtWhileTheAtlasGrowsAndAfter) {
  if (!testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  platform::GlWindow window;
  ASSERT_TRUE(testsupport::OpenTestWindow(window, kSize));
  platform::GlUiRenderer ui;
  ASSERT_TRUE(ui.Init("no-font.ttf"));
  std::vector<std::shared_ptr<const platform::Sprite>> sprites;
  for (int i = 0; i < kPictures; ++i) {
    const float width = CoveredWidth(i);
    platform::SpriteArt::Add(NameOf(i), [width](float x, float) { return x < width; });
    sprites.push_back(std::make_shared<platform::Sprite>(NameOf(i)));
  }
  const glm::ivec2 drawable = window.drawableSize();
  // The first frame draws every picture for the first time; the second from the grown atlas.
  for (const char* frame : {"while growing", "grown"}) {
    window.Clear({0.0F, 0.0F, 0.0F, 1.0F});
    ui.Begin(glm::vec2(drawable));
    for (int i = 0; i < kPictures; ++i) {
      const glm::vec2 corner = CornerOf(i);
      ui.Picture({corner, corner + glm::vec2(kSide)}, sprites[static_cast<std::size_t>(i)], glm::vec4(1.0F));
    }
    ui.End();
    for (int i = 0; i < kPictures; ++i) {
      const std::vector<bool> lit = LitAcross(i, drawable);
      const int edge = static_cast<int>(CoveredWidth(i) * kSide);
      // Away from the art's smoothed edge, lit exactly where it covers.
      for (int x = 0; x < kSide; ++x) {
        if (x == edge || x == edge - 1) continue;
        EXPECT_EQ(lit[static_cast<std::size_t>(x)], x < edge) << frame << ": picture " << i << ", column " << x;
      }
    }
    window.Present();
  }
}

}  // namespace
