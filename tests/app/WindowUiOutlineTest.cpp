// Rounded corners and borders in a real window: every pixel of a panel, its
// middle, its border, its corners and its smoothed edge, is the colour its
// shape gives at the pixel's centre, blended over the frame; however the
// renderer splits the panel into cheaper parts, the picture stays this one.
// A picture (here one of plain white) is shaped the same way, or not at all
// when it has no outline.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/render/gl/GlUiRenderer.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/SpriteArt.h"
#include "platform/ui/Sprite.h"
#include "support/WindowDisplay.h"

namespace {

constexpr glm::ivec2 kSize{640, 360};
constexpr glm::vec4 kFrame{0.2F, 0.4F, 0.6F, 1.0F};

struct Panel {
  std::string name;
  platform::UiRect rect;
  glm::vec4 color;
  platform::Image::Outline outline;
  float fill = 1.0F;
  bool pictured = false;  // drawn with a white picture rather than as a plain rectangle
};

// The panel's colour at a pixel centre, before blending: the rounded rectangle's distance field,
// the border inside its edge, both smoothed over a pixel. Without an outline, its colour as it is.
glm::vec4 ShapeAt(const Panel& panel, glm::vec2 point) {
  const glm::vec2 half = panel.rect.size() * 0.5F;
  const float radius = std::clamp(panel.outline.cornerRadius, 0.0F, std::min(half.x, half.y));
  const float border = std::max(panel.outline.borderWidth, 0.0F);
  if (radius <= 0.0F && border <= 0.0F) return panel.color;
  const glm::vec2 q = glm::abs(point - panel.rect.center()) - half + radius;
  const float outside = glm::length(glm::max(q, 0.0F)) + std::min(std::max(q.x, q.y), 0.0F) - radius;
  const float core = border > 0.0F ? std::clamp(0.5F - outside - border, 0.0F, 1.0F) : 1.0F;
  glm::vec4 color = glm::mix(panel.outline.borderColor, panel.color, core);
  color.a *= std::clamp(0.5F - outside, 0.0F, 1.0F);
  return color;
}

// What the window shows at pixel (x, y), y down, in 0..255. No panel edge passes through a
// pixel centre, where which side a pixel falls is the rasteriser's choice.
glm::vec3 Expected(const Panel& panel, int x, int y) {
  const glm::vec2 centre{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
  const float shownRight = panel.rect.min.x + panel.rect.size().x * panel.fill;
  const bool covered = centre.x >= panel.rect.min.x && centre.x < shownRight && centre.y >= panel.rect.min.y &&
                       centre.y < panel.rect.max.y;
  const glm::vec4 shape = covered ? ShapeAt(panel, centre) : glm::vec4(0.0F);
  return (glm::vec3(shape) * shape.a + glm::vec3(kFrame) * (1.0F - shape.a)) * 255.0F;
}

const Panel kPanels[] = {
    {"rounded with a border", {{20.4F, 30.6F}, {220.4F, 100.6F}}, {0.1F, 0.2F, 0.3F, 0.5F}, {12.0F, 1.5F, {0.9F, 0.8F, 0.7F, 1.0F}}},
    {"opaque, rounded with a border", {{30.0F, 40.0F}, {152.0F, 82.0F}}, {0.85F, 0.45F, 0.1F, 1.0F}, {14.0F, 2.0F, {1.0F, 0.8F, 0.5F, 1.0F}}},
    {"rounded, no border", {{10.7F, 120.2F}, {300.2F, 200.9F}}, {0.9F, 0.1F, 0.1F, 0.8F}, {10.0F, 0.0F, {}}},
    {"border, square corners", {{50.25F, 50.75F}, {250.25F, 180.75F}}, {0.0F, 0.0F, 0.0F, 0.5F}, {0.0F, 3.0F, {1.0F, 1.0F, 1.0F, 0.9F}}},
    {"a radius past half the height", {{40.0F, 60.0F}, {280.0F, 84.0F}}, {0.3F, 0.9F, 0.3F, 1.0F}, {30.0F, 1.0F, {0.1F, 0.1F, 0.1F, 1.0F}}},
    {"see-through border only", {{60.3F, 70.3F}, {200.3F, 170.3F}}, {0.0F, 0.0F, 0.0F, 0.0F}, {8.0F, 2.0F, {1.0F, 0.2F, 0.2F, 0.7F}}},
    {"filled to 0.6", {{20.0F, 20.0F}, {300.0F, 60.0F}}, {0.2F, 0.2F, 0.9F, 0.9F}, {6.0F, 1.0F, {0.0F, 0.0F, 0.0F, 1.0F}}, 0.6F},
    {"a picture, rounded with a border", {{20.4F, 30.6F}, {220.4F, 100.6F}}, {0.1F, 0.2F, 0.3F, 0.5F}, {12.0F, 1.5F, {0.9F, 0.8F, 0.7F, 1.0F}}, 1.0F, true},
    {"a picture, no outline", {{40.3F, 50.6F}, {104.3F, 114.6F}}, {0.8F, 0.6F, 0.2F, 0.7F}, {}, 1.0F, true},
    {"thin, taller than wide", {{100.2F, 10.2F}, {118.2F, 230.2F}}, {0.6F, 0.6F, 0.6F, 0.7F}, {12.0F, 1.5F, {0.0F, 0.0F, 0.0F, 0.9F}}},
};

TEST(WindowUiOutline, EveryPixelOfAPanelIsTheColourOfItsShape) {
  if (!testsupport::WindowDisplayAvailable()) GTEST_SKIP() << "no display";
  platform::GlWindow window;
  ASSERT_TRUE(testsupport::OpenTestWindow(window, kSize));
  platform::GlUiRenderer ui;
  ASSERT_TRUE(ui.Init("no-font.ttf"));
  platform::SpriteArt::Add("TestWhite", [](float, float) { return true; });
  const auto white = std::make_shared<const platform::Sprite>("TestWhite");
  const glm::ivec2 size = window.drawableSize();
  std::vector<std::array<std::uint8_t, 4>> pixels(static_cast<std::size_t>(size.x) * size.y);
  for (const Panel& panel : kPanels) {
    window.Clear(kFrame);
    ui.Begin(glm::vec2(size));
    ui.Picture(panel.rect, panel.pictured ? white : nullptr, panel.color, panel.fill, panel.outline);
    ui.End();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int wrong = 0;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const auto& pixel = pixels[static_cast<std::size_t>(size.y - 1 - y) * size.x + x];
        const glm::vec3 expected = Expected(panel, x, y);
        for (int c = 0; c < 3; ++c) {
          // Within rounding of the blend's eight bits.
          if (std::abs(static_cast<float>(pixel[c]) - expected[c]) > 2.0F && ++wrong <= 5) {
            ADD_FAILURE() << panel.name << ": pixel (" << x << ", " << y << ") channel " << c << " is " << int{pixel[c]}
                          << ", its shape gives " << expected[c];
          }
        }
      }
    }
    EXPECT_EQ(wrong, 0) << panel.name;
    window.Present();
  }
}

}  // namespace
