// The font baked on a thread of its own (also run under ThreadSanitizer with the other threads tests).

#include "platform/render/gl/FontBake.h"

#include <gtest/gtest.h>

#include "platform/core/LogCapture.h"

namespace {

using platform::FontAtlas;
using platform::FontBake;

// The directory is a macro that the build has to define, and the file name comes from the atlas
// class, so the two cannot drift apart.
const std::filesystem::path kFont = std::filesystem::path(HUNT_TEST_DATA_DIR) / FontAtlas::kFontFile;

TEST(FontBakeThreads, BakesOnItsThreadTheAtlasABakeHereWouldMake) {
  // Started before the local bake, so the two may run at the same time. They must still agree to
  // the last pixel once Take has handed over the result.
  FontBake bake(kFont);
  FontAtlas here;
  ASSERT_TRUE(here.Load(kFont));
  const FontAtlas baked = bake.Take();
  ASSERT_TRUE(baked.loaded());
  EXPECT_EQ(baked.pixels(), here.pixels());
  EXPECT_FLOAT_EQ(baked.Width("Monster Hunt", 72.0F), here.Width("Monster Hunt", 72.0F));
  EXPECT_FLOAT_EQ(baked.LineHeight(25.0F), here.LineHeight(25.0F));
}

TEST(FontBakeThreads, AMissingFontIsReportedFromItsThreadAndGivesAnAtlasWithoutGlyphs) {
  // The capture has to exist before the thread starts, or an early line could be missed. It is
  // read after Take, when the bake is done.
  platform::LogCapture capture;
  FontBake bake("/nonexistent/font.ttf");
  EXPECT_FALSE(bake.Take().loaded());
  EXPECT_TRUE(capture.Contains("/nonexistent/font.ttf is missing or unreadable"));
}

TEST(FontBakeThreads, ABakeNeverTakenIsWaitedForWhenItGoes) {
  // Declared outside the braces, so it outlives the bake and can be read after the bake's
  // destructor has run.
  platform::LogCapture capture;
  { FontBake bake("/nonexistent/font.ttf"); }
  EXPECT_TRUE(capture.Contains("missing or unreadable")) << "the bake ran to its end before the object went";
}

}  // namespace
