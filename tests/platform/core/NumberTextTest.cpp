// Doubles read from text: the whole text must be the number, and values
// outside the doubles are refused rather than turned into infinity or zero.

#include "platform/core/NumberText.h"

#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

// The smallest double above zero is about 4.9e-324. 2e-324 is less than half of that and would
// round to zero, so it is refused, while 1e-310 is still a double, if a subnormal one. Zero
// written with an exponent is a true zero and is accepted.
TEST(NumberText, ReadsWholeNumbersAndRefusesEverythingElse) {
  const struct {
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"2.5", 2.5},         {"-1e3", -1000.0},      {".5", 0.5},          {"5.", 5.0},
      {"0", 0.0},           {"-0", -0.0},           {"0.000e5", 0.0},     {"1e-310", 1e-310},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"", std::nullopt},   {"+1", std::nullopt},   {" 1", std::nullopt}, {"1 ", std::nullopt},
      {"12abc", std::nullopt}, {"1e", std::nullopt}, {"0x1p3", std::nullopt}, {"-", std::nullopt},
      {"1e999", std::nullopt}, {"-1e999", std::nullopt}, {"1e-999", std::nullopt}, {"2e-324", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText::ToDouble(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumberText, SpelledInfinityAndNanAreNumbers) {
  EXPECT_EQ(NumberText::ToDouble("inf"), INFINITY);
  EXPECT_EQ(NumberText::ToDouble("-infinity"), -INFINITY);
  // NaN is unequal even to itself, so it is tested with isnan and not by comparison.
  const std::optional<double> nan = NumberText::ToDouble("nan");
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
}

// Both refused texts are good doubles: 1e39 is above the largest float, about 3.4e38, and 1e-50
// below the smallest, about 1.4e-45.
TEST(NumberText, FloatsRefuseWhatLiesOutsideTheFloats) {
  EXPECT_EQ(NumberText::ToFloat("0.25"), 0.25F);
  EXPECT_EQ(NumberText::ToFloat("1e39"), std::nullopt);
  EXPECT_EQ(NumberText::ToFloat("1e-50"), std::nullopt);
}

}  // namespace
}  // namespace platform
