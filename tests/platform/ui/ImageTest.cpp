/*
 * Checks that an image's fill starts full and that whatever amount is set ends up between 0 and 1.
 */
#include "platform/ui/Image.h"

#include <limits>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

struct FillCase {
  float asked;
  float shown;
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, StaysBetweenEmptyAndFull) {
  testsupport::TestEngine t;
  Image& bar = GameObject::Create("Bar")->AddComponent<Image>();
  EXPECT_FLOAT_EQ(bar.fillAmount(), 1.0F);
  bar.SetFillAmount(GetParam().asked);
  EXPECT_FLOAT_EQ(bar.fillAmount(), GetParam().shown);
}

// NaN compares false with everything, so a clamp made of plain comparisons can let it through;
// here it has to read as empty.
INSTANTIATE_TEST_SUITE_P(Amounts, ImageFill,
                         ::testing::Values(FillCase{0.25F, 0.25F}, FillCase{0.0F, 0.0F}, FillCase{1.0F, 1.0F},
                                           FillCase{-0.5F, 0.0F}, FillCase{3.0F, 1.0F},
                                           FillCase{std::numeric_limits<float>::quiet_NaN(), 0.0F}));

}  // namespace
}  // namespace platform
