// The UI renderer in a real window: an opaque rectangle, over the whole screen
// or over part of it, hides what was drawn before it and nothing drawn after
// it; what it covers only in part still shows outside it; a see-through one
// lets what is under it show.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <cstdint>

#include "platform/render/gl/FontAtlas.h"
#include "platform/render/gl/GlUiRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "support/WindowDisplay.h"

namespace {

constexpr glm::ivec2 kSize{640, 360};
constexpr glm::vec4 kRed{1.0F, 0.0F, 0.0F, 1.0F};
constexpr glm::vec4 kGreen{0.0F, 0.6F, 0.0F, 1.0F};
constexpr glm::vec4 kBlue{0.0F, 0.0F, 1.0F, 1.0F};

// A pixel in the UI's coordinates (y down).
std::array<int, 3> PixelAt(glm::ivec2 size, int x, int y) {
  std::array<std::uint8_t, 4> pixel{};
  glReadPixels(x, size.y - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  return {pixel[0], pixel[1], pixel[2]};
}

// Pixels of row `y` where white text is drawn (red channel high).
int LitInRow(glm::ivec2 size, int y) {
  int lit = 0;
  for (int x = 0; x < size.x; ++x) lit += PixelAt(size, x, y)[0] > 200 ? 1 : 0;
  return lit;
}

struct Window {
  platform::GlWindow window;
  platform::GlUiRenderer ui;
  bool Open() {
    return testsupport::OpenTestWindow(window, kSize) && ui.Init(std::filesystem::path(HUNT_TEST_DATA_DIR) / platform::FontAtlas::kFontFile);
  }
  glm::vec2 Begin() {
    window.Clear({0.0F, 0.0F, 0.0F, 1.0F});
    const glm::vec2 screen(window.drawableSize());
    ui.Begin(screen);
    return screen;
  }
};

TEST(WindowUiDraw, AnOpaqueRectangleOverTheWholeScreenHidesWhatCameBeforeItOnly) {
  if (!testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  Window w;
  ASSERT_TRUE(w.Open());
  const glm::vec2 screen = w.Begin();
  w.ui.Rect({{10.0F, 10.0F}, {50.0F, 50.0F}}, kRed);
  w.ui.Label({{0.0F, 0.0F}, {screen.x, 60.0F}}, "Hidden", 40.0F, glm::vec4(1.0F), platform::Text::Alignment::Center);
  // Larger than the screen on every side, as a panel stretched past it is.
  w.ui.Rect({{-5.0F, -5.0F}, screen + 5.0F}, kGreen);
  w.ui.Rect({{100.0F, 100.0F}, {140.0F, 140.0F}}, kBlue);
  w.ui.Label({{0.0F, 200.0F}, {screen.x, 260.0F}}, "Shown", 40.0F, glm::vec4(1.0F), platform::Text::Alignment::Center);
  w.ui.End();

  const glm::ivec2 size = w.window.drawableSize();
  const std::array<int, 3> green{0, 153, 0};
  EXPECT_EQ(PixelAt(size, 30, 30), green) << "the red rectangle under the green one";
  EXPECT_EQ(PixelAt(size, size.x - 2, size.y - 2), green);
  EXPECT_EQ(LitInRow(size, 30), 0) << "the text drawn before the green rectangle is hidden";
  EXPECT_EQ(PixelAt(size, 120, 120), (std::array<int, 3>{0, 0, 255})) << "the blue rectangle drawn after it";
  EXPECT_GT(LitInRow(size, 232), 10) << "the text drawn after it";
}

TEST(WindowUiDraw, AnOpaqueRectangleHidesWhatItWhollyCoversAndWhatItCoversInPartShowsOutsideIt) {
  if (!testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  Window w;
  ASSERT_TRUE(w.Open());
  w.Begin();
  const glm::vec4 seeThroughRed{1.0F, 0.0F, 0.0F, 0.5F};
  const platform::Image::Outline rounded{8.0F, 2.0F, {1.0F, 1.0F, 1.0F, 1.0F}};
  w.ui.Rect({{20.0F, 20.0F}, {60.0F, 60.0F}}, seeThroughRed, rounded);          // wholly under the green
  w.ui.Rect({{150.0F, 20.0F}, {250.0F, 60.0F}}, seeThroughRed);                 // its left half under the green
  w.ui.Label({{20.0F, 70.0F}, {190.0F, 110.0F}}, "Hidden", 30.0F, glm::vec4(1.0F), platform::Text::Alignment::Center);
  w.ui.Rect({{10.0F, 10.0F}, {200.0F, 120.0F}}, kGreen);
  w.ui.Rect({{30.0F, 30.0F}, {50.0F, 50.0F}}, kBlue);                          // drawn after the green, over it
  w.ui.End();

  const glm::ivec2 size = w.window.drawableSize();
  const std::array<int, 3> green{0, 153, 0};
  EXPECT_EQ(PixelAt(size, 25, 25), green) << "the rounded red rectangle under the green one";
  EXPECT_EQ(PixelAt(size, 175, 40), green) << "the part of the red rectangle under the green one";
  EXPECT_NEAR(PixelAt(size, 225, 40)[0], 128, 2) << "the part of the red rectangle outside the green one";
  EXPECT_EQ(PixelAt(size, 40, 40), (std::array<int, 3>{0, 0, 255})) << "the blue rectangle drawn after the green one";
  int lit = 0;
  for (int y = 70; y < 110; ++y) lit += LitInRow(size, y);
  EXPECT_EQ(lit, 0) << "the text under the green rectangle";
}

TEST(WindowUiDraw, ASeeThroughRectangleOverTheWholeScreenLetsWhatIsUnderItShow) {
  if (!testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  Window w;
  ASSERT_TRUE(w.Open());
  const glm::vec2 screen = w.Begin();
  w.ui.Rect({{10.0F, 10.0F}, {50.0F, 50.0F}}, kRed);
  w.ui.Rect({{0.0F, 0.0F}, screen}, {0.0F, 0.0F, 0.0F, 0.5F});
  w.ui.End();

  const glm::ivec2 size = w.window.drawableSize();
  const std::array<int, 3> under = PixelAt(size, 30, 30);
  EXPECT_NEAR(under[0], 128, 2) << "half the red shows through";
  EXPECT_EQ(PixelAt(size, 100, 100), (std::array<int, 3>{0, 0, 0}));
}

}  // namespace
