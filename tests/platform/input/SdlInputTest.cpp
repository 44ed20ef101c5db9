#include "platform/input/SdlInput.h"

#include <gtest/gtest.h>

namespace {

using platform::KeyCode;
using platform::SdlInput;

struct KeyCase {
  int sdlKey;  // SDL's key codes are the characters for letters and digits
  KeyCode expected;
};

class SdlInputKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SdlInputKeys, MapsTheGamesKeys) { EXPECT_EQ(SdlInput::MapKey(GetParam().sdlKey), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Cases, SdlInputKeys,
                         ::testing::Values(KeyCase{'w', KeyCode::W}, KeyCase{'a', KeyCode::A}, KeyCase{'r', KeyCode::R},
                                           KeyCase{'q', KeyCode::Q}, KeyCase{'e', KeyCode::E},
                                           KeyCase{'1', KeyCode::Alpha1}, KeyCase{'3', KeyCode::Alpha3},
                                           KeyCase{27, KeyCode::Escape}, KeyCase{'\r', KeyCode::Return},
                                           KeyCase{' ', KeyCode::Space}, KeyCase{'~', KeyCode::None}));

TEST(SdlInput, MouseUpLooksUpAndInvertYTurnsItAround) {
  const glm::vec2 normal = SdlInput::LookDegrees({10.0F, -10.0F}, {1.0F, false});
  EXPECT_GT(normal.x, 0.0F);
  EXPECT_GT(normal.y, 0.0F);
  const glm::vec2 inverted = SdlInput::LookDegrees({10.0F, -10.0F}, {1.0F, true});
  EXPECT_FLOAT_EQ(inverted.x, normal.x);
  EXPECT_FLOAT_EQ(inverted.y, -normal.y);
  const glm::vec2 fast = SdlInput::LookDegrees({10.0F, -10.0F}, {2.0F, false});
  EXPECT_FLOAT_EQ(fast.x, 2.0F * normal.x);
}

TEST(SdlInput, SticksIgnoreTheDeadZoneAndReachFullTilt) {
  EXPECT_FLOAT_EQ(SdlInput::StickValue(0), 0.0F);
  EXPECT_FLOAT_EQ(SdlInput::StickValue(static_cast<int>(32767 * SdlInput::kStickDeadZone * 0.9F)), 0.0F);
  EXPECT_FLOAT_EQ(SdlInput::StickValue(32767), 1.0F);
  EXPECT_FLOAT_EQ(SdlInput::StickValue(-32768), -1.0F);
  EXPECT_GT(SdlInput::StickValue(20000), 0.0F);
  EXPECT_LT(SdlInput::StickValue(20000), 1.0F);
}

}  // namespace
