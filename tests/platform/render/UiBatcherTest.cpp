/*
 * Hands quads to the batcher and checks the index of the batch each lands in. A quad may go back
 * to an earlier batch of its kind as long as no later batch of another kind holds something it
 * overlaps; otherwise it opens a new one. Batches painted in index order then look the same as the
 * quads painted one by one.
 */
#include "platform/render/UiBatcher.h"

#include <gtest/gtest.h>

namespace {

using platform::UiBatcher;
using platform::UiRect;

const UiBatcher::Kind kPlain{0, 0};
const UiBatcher::Kind kText{1, 0};
// Both numbers must match for two quads to share a batch. The two pictures agree in the first and
// differ in the second, their texture.
const UiBatcher::Kind kPicture{2, 7};
const UiBatcher::Kind kOtherPicture{2, 8};

UiRect At(float x, float y, float side = 10.0F) { return {{x, y}, {x + side, y + side}}; }

TEST(UiBatcher, PanelsAndTheirTextsSideBySideTakeOneBatchOfEachKind) {
  UiBatcher batcher;
  for (int i = 0; i < 4; ++i) {
    const float x = 100.0F * static_cast<float>(i);
    // Panel i covers x from 100i to 100i + 50, clear of the earlier texts, so it can join batch 0
    // although batch 1 is painted later.
    EXPECT_EQ(batcher.Place(kPlain, At(x, 0.0F, 50.0F)), 0U);
    EXPECT_EQ(batcher.Place(kText, At(x + 10.0F, 10.0F)), 1U);
  }
  EXPECT_EQ(batcher.size(), 2U);
}

TEST(UiBatcher, AQuadOverAnotherKindIsNeverMovedUnderIt) {
  UiBatcher batcher;
  batcher.Place(kPlain, At(0.0F, 0.0F));
  batcher.Place(kText, At(0.0F, 0.0F));
  // Over the text: the plain batch before it would paint this under the text.
  EXPECT_EQ(batcher.Place(kPlain, At(5.0F, 5.0F)), 2U);
  // Beside everything: still the first plain batch will do.
  EXPECT_EQ(batcher.Place(kPlain, At(50.0F, 50.0F)), 0U);
  EXPECT_EQ(batcher.kind(2), kPlain);
}

TEST(UiBatcher, AQuadJoinsTheBatchItOverlapsWhenThatBatchIsOfItsKind) {
  UiBatcher batcher;
  batcher.Place(kPlain, At(0.0F, 0.0F));
  batcher.Place(kText, At(100.0F, 0.0F));
  // Covers 5 to 15 and so overlaps the quad at 0 to 10, but that one is of its own kind, and the
  // text starts far off at 100.
  EXPECT_EQ(batcher.Place(kPlain, At(5.0F, 5.0F)), 0U);
  EXPECT_EQ(batcher.size(), 2U);
}

TEST(UiBatcher, PicturesOfDifferentTexturesAreDifferentBatches) {
  UiBatcher batcher;
  EXPECT_EQ(batcher.Place(kPicture, At(0.0F, 0.0F)), 0U);
  EXPECT_EQ(batcher.Place(kOtherPicture, At(20.0F, 0.0F)), 1U);
  EXPECT_EQ(batcher.Place(kPicture, At(40.0F, 0.0F)), 0U);
}

TEST(UiBatcher, QuadsThatOnlyShareAnEdgeDoNotOverlap) {
  UiBatcher batcher;
  batcher.Place(kPlain, At(0.0F, 0.0F));
  batcher.Place(kText, At(10.0F, 0.0F));
  // The text covers x from 10 to 20 and this quad starts at exactly 20. If touching counted as
  // overlap, it would open batch 2.
  EXPECT_EQ(batcher.Place(kPlain, At(20.0F, 0.0F)), 0U);
}

TEST(UiBatcher, ClearStartsTheFrameOver) {
  UiBatcher batcher;
  batcher.Place(kText, At(0.0F, 0.0F));
  batcher.Clear();
  EXPECT_EQ(batcher.size(), 0U);
  EXPECT_EQ(batcher.Place(kPlain, At(0.0F, 0.0F)), 0U);
}

}  // namespace
