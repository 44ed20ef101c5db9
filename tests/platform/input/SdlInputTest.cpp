#include "platform/input/SdlInput.h"

#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Controls.h"
#include "platform/input/Input.h"
#include "platform/input/SdlEventInjector.h"
#include "platform/input/TouchActions.h"
#include "platform/kit/LookInput.h"
#include "support/TestEngine.h"

namespace {

using platform::KeyCode;
using platform::SdlInput;

struct KeyCase {
  int scancode;  // the key's place on the keyboard
  KeyCode expected;
};

class SdlInputKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SdlInputKeys, MapsTheGamesKeysByTheirPlace) {
  EXPECT_EQ(SdlInput::MapScancode(GetParam().scancode), GetParam().expected);
  if (GetParam().expected == KeyCode::None) return;
  EXPECT_EQ(SdlInput::MapScancode(SdlInput::SdlScancode(GetParam().expected)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlInputKeys,
                         ::testing::Values(KeyCase{SDL_SCANCODE_W, KeyCode::W}, KeyCase{SDL_SCANCODE_A, KeyCode::A},
                                           KeyCase{SDL_SCANCODE_Z, KeyCode::Z}, KeyCase{SDL_SCANCODE_Q, KeyCode::Q},
                                           KeyCase{SDL_SCANCODE_1, KeyCode::Alpha1}, KeyCase{SDL_SCANCODE_9, KeyCode::Alpha9},
                                           KeyCase{SDL_SCANCODE_0, KeyCode::Alpha0},
                                           KeyCase{SDL_SCANCODE_ESCAPE, KeyCode::Escape}, KeyCase{SDL_SCANCODE_RETURN, KeyCode::Return},
                                           KeyCase{SDL_SCANCODE_SPACE, KeyCode::Space}, KeyCase{SDL_SCANCODE_GRAVE, KeyCode::None}));

// SDL's own queue, no window: an AZERTY keyboard's keys as its driver sends
// them, each key's place with what the layout prints on it. The place walks:
// the key where a US keyboard has W (printed Z on AZERTY) moves forward, the
// key printed W (where a US keyboard has Z) does not.
TEST(SdlInput, KeysCountByTheirPlaceWhateverTheLayoutPrintsOnThem) {
  testsupport::TestEngine t;
  SdlInput input;
  const glm::vec2 window{1280, 720};
  input.Poll(0.0F, window);  // starts SDL's events
  struct AzertyKey {
    SDL_Scancode place;
    SDL_Keycode printed;
    platform::Action does;  // Count: neither walks nor steps
  };
  // The key printed Q (A's place) steps left.
  for (const AzertyKey& key : {AzertyKey{SDL_SCANCODE_W, SDLK_z, platform::Action::MoveForward},
                               AzertyKey{SDL_SCANCODE_Z, SDLK_w, platform::Action::Count},
                               AzertyKey{SDL_SCANCODE_A, SDLK_q, platform::Action::MoveLeft}}) {
    for (const bool down : {true, false}) {
      SDL_Event event{};
      event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
      event.key.keysym.scancode = key.place;
      event.key.keysym.sym = key.printed;
      ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
      input.Poll(0.0F, window);
      t.Tick();
      if (!down) continue;
      EXPECT_TRUE(platform::Input::GetKey(SdlInput::MapScancode(key.place))) << key.printed;
      for (const platform::Action action : {platform::Action::MoveForward, platform::Action::MoveLeft}) {
        EXPECT_EQ(platform::Controls::Held(action), action == key.does) << key.printed;
      }
    }
  }
}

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

// SDL's own queue, no window: fingers pushed as a phone's platform sends them.
TEST(SdlInput, TouchShowsTheControlsInPlayLooksWithTheSensitivityAndAKeyHidesThem) {
  using Injector = platform::SdlEventInjector;
  const glm::vec2 window{1280, 720};
  platform::LookInput::Reset();
  SdlInput input;
  input.SetOptions({2.0F, false});
  input.Poll(0.0F, window);  // starts SDL's events
  input.SetLookCaptured(true);
  EXPECT_FALSE(input.touchControlsShown());

  // 64 px to the right on the right half.
  Injector::Touch(0, 1, Injector::Finger::Down, {0.6F, 0.3F});
  Injector::Touch(0, 1, Injector::Finger::Move, {0.65F, 0.3F}, {0.05F, 0.0F});
  input.Poll(0.0F, window);
  EXPECT_TRUE(input.touchControlsShown());
  float yaw = 0.0F;
  float pitch = 0.0F;
  platform::LookInput::Take(yaw, pitch);
  EXPECT_NEAR(yaw, 64.0F * SdlInput::kDegreesPerPixel * 2.0F, 0.01F);
  EXPECT_NEAR(pitch, 0.0F, 0.01F);
  Injector::Touch(0, 1, Injector::Finger::Up, {0.65F, 0.3F});

  // Out of play (a dialog) they hide, and come back with play.
  input.SetLookCaptured(false);
  EXPECT_FALSE(input.touchControlsShown());
  input.SetLookCaptured(true);
  EXPECT_TRUE(input.touchControlsShown());

  std::string reason;
  ASSERT_TRUE(Injector::Key(0, KeyCode::W, true, reason)) << reason;
  ASSERT_TRUE(Injector::Key(0, KeyCode::W, false, reason)) << reason;
  input.Poll(0.0F, window);
  EXPECT_FALSE(input.touchControlsShown());

  Injector::Touch(0, 2, Injector::Finger::Down, {0.3F, 0.6F});
  input.Poll(0.0F, window);
  EXPECT_TRUE(input.touchControlsShown());
  Injector::MouseMotion(0, {5, 0});
  input.Poll(0.0F, window);
  EXPECT_FALSE(input.touchControlsShown());
  Injector::Touch(0, 2, Injector::Finger::Up, {0.3F, 0.6F});
  input.Poll(0.0F, window);
  platform::LookInput::Reset();
  platform::TouchActions::Reset();
}

}  // namespace
