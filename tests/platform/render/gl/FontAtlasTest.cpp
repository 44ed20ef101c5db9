/*
 * Bakes a font into an atlas and checks the pixels, the glyph boxes, and the measuring, wrapping
 * and decoding of text. Most tests read one shared atlas through a const reference, while the test
 * of a missing file loads into an atlas of its own. Glyph fills in a quad and moves the pen it is
 * given, so a test that looks at the advance starts from a fresh pen at zero.
 */
#include "platform/render/gl/FontAtlas.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/LogCapture.h"
#include "support/UiFont.h"

namespace {

using platform::FontAtlas;

const FontAtlas& Font() { return testsupport::UiFont(); }

TEST(FontAtlas, BakesTheSystemFontIntoItsAtlas) {
  ASSERT_TRUE(Font().loaded());
  const int height = Font().height();
  // One value is stored per pixel, in rows of kWidth, and the lookup below relies on that layout.
  ASSERT_EQ(Font().pixels().size(), static_cast<std::size_t>(FontAtlas::kWidth) * static_cast<std::size_t>(height));
  glm::vec2 pen{0.0F};
  FontAtlas::Quad quad{};
  ASSERT_TRUE(Font().Glyph(U'H', 64.0F, pen, quad));
  // The glyph's box in the atlas holds its coverage.
  int covered = 0;
  // Texture coordinates run from 0 to 1, so they are multiplied by the height for rows and by
  // kWidth for columns. A pixel counts as covered above 128, and a box pointing at an empty part
  // of the atlas would count none.
  for (int y = static_cast<int>(quad.uvMin.y * static_cast<float>(height)); y < static_cast<int>(quad.uvMax.y * static_cast<float>(height)); ++y) {
    for (int x = static_cast<int>(quad.uvMin.x * FontAtlas::kWidth); x < static_cast<int>(quad.uvMax.x * FontAtlas::kWidth); ++x) {
      covered += Font().pixels()[static_cast<std::size_t>(y) * FontAtlas::kWidth + static_cast<std::size_t>(x)] > 128 ? 1 : 0;
    }
  }
  EXPECT_GT(covered, 100);
  EXPECT_GT(pen.x, 0.0F);
}

TEST(FontAtlas, KeepsOnlyTheRowsItsGlyphsReach) {
  const int height = Font().height();
  EXPECT_LT(height, FontAtlas::kWidth);
  EXPECT_EQ(height % FontAtlas::kRowStep, 0);
  // Every glyph of the range lies inside the kept rows, the lowest within the last step.
  float lowest = 0.0F;
  // The range includes codes with no printed shape, such as 127, and these must give a quad too.
  for (char32_t c = 32; c <= 255; ++c) {
    glm::vec2 pen{0.0F};
    FontAtlas::Quad quad{};
    ASSERT_TRUE(Font().Glyph(c, 64.0F, pen, quad));
    EXPECT_LE(quad.uvMax.y, 1.0F) << static_cast<unsigned>(c);
    lowest = std::max(lowest, quad.uvMax.y);
  }
  // If the lowest glyph ended above the last step, the atlas could have been one step shorter, so
  // this shows that no spare step is kept.
  EXPECT_GT(lowest * static_cast<float>(height), static_cast<float>(height - FontAtlas::kRowStep));
}

TEST(FontAtlas, AMissingFontIsReportedAndLeavesNoGlyphs) {
  // In place before Load, so that the line logged by the failure is caught.
  platform::LogCapture capture;
  FontAtlas font;
  EXPECT_FALSE(font.Load("/nonexistent/font.ttf"));
  EXPECT_FALSE(font.loaded());
  EXPECT_TRUE(capture.Contains("missing or unreadable"));
}

TEST(FontAtlas, WidthsGrowWithTextAndSize) {
  EXPECT_GT(Font().Width("Accept", 24.0F), Font().Width("Acc", 24.0F));
  EXPECT_NEAR(Font().Width("Accept", 48.0F), 2.0F * Font().Width("Accept", 24.0F), 0.01F);
  EXPECT_FLOAT_EQ(Font().Width("", 24.0F), 0.0F);
}

TEST(FontAtlas, WrapsWordsToTheWidthAndKeepsLineBreaks) {
  const float word = Font().Width("hunt", 24.0F);
  // Two and a half words of room hold "hunt hunt" with its space but not a third word. "end" would
  // fit beside the leftover "hunt", so its own line comes from the line break alone.
  const auto lines = Font().Wrap("hunt hunt hunt\nend", 24.0F, word * 2.5F);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0], "hunt hunt");
  EXPECT_EQ(lines[1], "hunt");
  EXPECT_EQ(lines[2], "end");
  // A word longer than the width stays whole on its own line.
  EXPECT_EQ(Font().Wrap("enormousword", 24.0F, 5.0F).size(), 1U);
}

struct DecodeCase {
  const char* utf8;
  std::u32string expected;
};

class FontAtlasDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(FontAtlasDecode, ReadsUtf8AndMarksMalformedBytes) {
  EXPECT_EQ(FontAtlas::Decode(GetParam().utf8), GetParam().expected);
}

// Well-formed sequences of two and three bytes give one character. A lead byte with nothing after
// it and a stray continuation byte give one question mark each. In the last case the bad lead byte
// must not swallow the bracket that follows it.
INSTANTIATE_TEST_SUITE_P(Cases, FontAtlasDecode,
                         ::testing::Values(DecodeCase{"Hunt", U"Hunt"}, DecodeCase{"caf\xC3\xA9", U"caf\u00E9"},
                                           DecodeCase{"\xE2\x82\xAC", U"\u20AC"}, DecodeCase{"a\xC3", U"a?"},
                                           DecodeCase{"\x80z", U"?z"}, DecodeCase{"\xC3(", U"?("}));

TEST(FontAtlas, GlyphsOutsideTheAtlasDrawAsAQuestionMark) {
  glm::vec2 penA{0.0F};
  glm::vec2 penB{0.0F};
  FontAtlas::Quad a{};
  FontAtlas::Quad b{};
  // U+20AC lies beyond 255, so it must get the question mark's box, and the same advance, or text
  // would be spaced differently from what is drawn.
  ASSERT_TRUE(Font().Glyph(U'\u20AC', 24.0F, penA, a));
  ASSERT_TRUE(Font().Glyph(U'?', 24.0F, penB, b));
  EXPECT_EQ(a.uvMin, b.uvMin);
  EXPECT_FLOAT_EQ(penA.x, penB.x);
}

}  // namespace
