// The UI blended over what is drawn before it in a real window: a see-through
// rectangle mixes its colour with the frame's by its alpha, the frame stays
// opaque under it, and the frame's alpha can still be cleared afterwards.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <filesystem>

#include "platform/render/gl/FontAtlas.h"
#include "platform/render/gl/GlUiRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "support/WindowDisplay.h"

namespace {

constexpr glm::ivec2 kSize{320, 240};

std::array<int, 4> PixelAt(int x, int y) {
  std::array<std::uint8_t, 4> pixel{};
  glReadPixels(x, kSize.y - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// A framebuffer with an alpha channel of its own: a window's may have none.
struct AlphaTarget {
  unsigned framebuffer = 0;
  unsigned colour = 0;
  AlphaTarget() {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kSize.x, kSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glViewport(0, 0, kSize.x, kSize.y);
  }
  ~AlphaTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
  }
};

TEST(WindowUiBlend, ASeeThroughRectangleMixesByItsAlphaAndTheFrameStaysOpaque) {
  if (!testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  platform::GlWindow window;
  ASSERT_TRUE(testsupport::OpenTestWindow(window, kSize));
  platform::GlUiRenderer ui;
  ASSERT_TRUE(ui.Init(std::filesystem::path(HUNT_TEST_DATA_DIR) / platform::FontAtlas::kFontFile));
  AlphaTarget target;
  ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
  glClearColor(0.2F, 0.4F, 0.6F, 1.0F);
  glClear(GL_COLOR_BUFFER_BIT);

  ui.Begin(glm::vec2(kSize));
  ui.Rect({{10.0F, 10.0F}, {100.0F, 100.0F}}, {1.0F, 0.0F, 0.0F, 0.25F});
  ui.Rect({{150.0F, 10.0F}, {250.0F, 100.0F}}, {0.0F, 1.0F, 0.0F, 1.0F});
  ui.End();

  // 0.25 of red over (51, 102, 153): each channel within a step of rounding.
  const std::array<int, 4> mixed = PixelAt(50, 50);
  EXPECT_NEAR(mixed[0], 0.25 * 255 + 0.75 * 51, 1.5);
  EXPECT_NEAR(mixed[1], 0.75 * 102, 1.5);
  EXPECT_NEAR(mixed[2], 0.75 * 153, 1.5);
  EXPECT_EQ(mixed[3], 255) << "the frame under a see-through rectangle stays opaque";
  EXPECT_EQ(PixelAt(200, 50), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt(200, 200), (std::array<int, 4>{51, 102, 153, 255}));

  // The next frame's clear reaches every channel again.
  glClearColor(0.0F, 0.0F, 0.0F, 0.0F);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_EQ(PixelAt(50, 50), (std::array<int, 4>{0, 0, 0, 0}));
}

}  // namespace
