/*
 * Compares a store of laid-out label text with what the font's own wrapping and measuring give. A
 * text is kept under its size and width as well as its words. NextFrame marks where one frame ends
 * and the next begins, and lets go of entries that the finished frame did not ask for.
 */
#include "platform/render/gl/LabelLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/gl/FontAtlas.h"
#include "support/UiFont.h"

namespace {

using platform::FontAtlas;
using platform::LabelLines;

const FontAtlas& Font() { return testsupport::UiFont(); }

struct Case {
  std::string text;
  float pixelSize;
  float maxWidth;
};

TEST(LabelLines, GivesTheLinesAndWidthsThatWrappingGivesNowAndAgainNextFrame) {
  ASSERT_TRUE(Font().loaded());
  const std::vector<Case> cases = {
      {"Wave", 22.0F, 200.0F},
      {"Take Down All The Monsters and shoot down the camera monster!", 28.0F, 300.0F},
      {"Two\nlines", 22.0F, 500.0F},
      {"Wave", 40.0F, 200.0F},  // the same text at another size is laid out anew
      {"Wave", 22.0F, 20.0F},
  };
  LabelLines cache;
  // The second pass asks for the same five layouts after a frame change. The size checked at the
  // end shows that none was stored twice, and that the three "Wave" cases stay apart.
  for (int frame = 0; frame < 2; ++frame) {
    cache.NextFrame();
    for (const Case& c : cases) {
      const std::vector<std::string> wrapped = Font().Wrap(c.text, c.pixelSize, c.maxWidth);
      const std::vector<LabelLines::Line>& lines = cache.For(Font(), c.text, c.pixelSize, c.maxWidth);
      ASSERT_EQ(lines.size(), wrapped.size()) << c.text;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, wrapped[i]) << c.text;
        // Compared exactly and not within a tolerance, so a stored width must be the same float
        // that measuring the line gives.
        EXPECT_EQ(lines[i].width, Font().Width(wrapped[i], c.pixelSize)) << c.text;
      }
    }
  }
  EXPECT_EQ(cache.size(), cases.size());
}

TEST(LabelLines, ATextNoFrameAskedForIsForgotten) {
  ASSERT_TRUE(Font().loaded());
  LabelLines cache;
  cache.For(Font(), "Time 147", 22.0F, 200.0F);
  cache.For(Font(), "Wave", 22.0F, 200.0F);
  cache.NextFrame();
  cache.For(Font(), "Time 148", 22.0F, 200.0F);
  cache.For(Font(), "Wave", 22.0F, 200.0F);
  // The frame ending here asked for "Time 148" and "Wave", while "Time 147" was last wanted a
  // frame earlier, so two entries remain.
  cache.NextFrame();
  EXPECT_EQ(cache.size(), 2U) << "the clock's old text went, what the frame asked for stayed";
  // This frame asked for nothing, so the store empties.
  cache.NextFrame();
  EXPECT_EQ(cache.size(), 0U);
}

}  // namespace
