/*
 * Checks how key presses and releases fed between frames turn into what one frame sees, and how
 * key names are read into codes. A test passes its edges as a lambda; Keyboard::Frame runs it,
 * ticks the engine once and then records the answer of Seen, so each test reads as a list of
 * frames. That order matters: the edges have to be in before the tick whose frame is to show them.
 */
#include "platform/input/Input.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/KeyCode.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// What game code sees of one key in the current frame.
std::string Seen(KeyCode key) {
  // The words come in a fixed order, not in the order of the edges: a release followed by a press
  // reads "down held up".
  std::string seen;
  if (Input::GetKeyDown(key)) seen += "down ";
  if (Input::GetKey(key)) seen += "held ";
  if (Input::GetKeyUp(key)) seen += "up ";
  // Drops the space after the last word. The check is needed because pop_back on an empty string
  // is undefined.
  if (!seen.empty()) seen.pop_back();
  return seen;
}

// Runs one frame after `feed` and reports what the frame saw.
struct Keyboard {
  testsupport::TestEngine t;
  std::vector<std::string> frames;

  template <typename Feed>
  void Frame(Feed feed, KeyCode key = KeyCode::W) {
    feed();
    t.Tick(1);
    frames.push_back(Seen(key));
  }
  void Frame(KeyCode key = KeyCode::W) {
    Frame([] {}, key);
  }
};

TEST(Input, APressShowsDownForOneFrameHeldUntilReleasedAndUpOnce) {
  Keyboard k;
  k.Frame([] { Input::Press(KeyCode::W); });
  k.Frame();
  k.Frame();
  k.Frame([] { Input::Release(KeyCode::W); });
  k.Frame();
  EXPECT_THAT(k.frames, ElementsAre("down held", "held", "held", "up", ""));
}

TEST(Input, APressAndReleaseBetweenTwoFramesShowsBothEdgesOnce) {
  Keyboard k;
  k.Frame([] {
    Input::Press(KeyCode::W);
    Input::Release(KeyCode::W);
  });
  // A frame without new input, to show that neither edge is repeated.
  k.Frame();
  EXPECT_THAT(k.frames, ElementsAre("down up", ""));
}

TEST(Input, AQuickReleaseAndPressOfAHeldKeyShowsBothEdgesAndItStaysHeld) {
  Keyboard k;
  k.Frame([] { Input::Press(KeyCode::W); });
  k.Frame([] {
    Input::Release(KeyCode::W);
    Input::Press(KeyCode::W);
  });
  k.Frame();
  EXPECT_THAT(k.frames, ElementsAre("down held", "down held up", "held"));
}

TEST(Input, PressingAHeldKeyAgainOrReleasingAnIdleOneChangesNothing) {
  Keyboard k;
  k.Frame([] {
    Input::Press(KeyCode::W);
    Input::Release(KeyCode::S);
  });
  k.Frame([] { Input::Press(KeyCode::W); });
  // Looks at S instead of W, so the last entry is about the key that was only released.
  k.Frame([] {}, KeyCode::S);
  EXPECT_THAT(k.frames, ElementsAre("down held", "held", ""));
}

TEST(Input, KeysAreIndependent) {
  Keyboard k;
  k.Frame([] { Input::Press(KeyCode::Escape); });
  // Frame recorded W, so the other keys are asked directly; no tick has run since, so this is
  // still the same frame.
  EXPECT_EQ(Seen(KeyCode::Escape), "down held");
  EXPECT_EQ(Seen(KeyCode::W), "");
  EXPECT_EQ(Seen(KeyCode::None), "");
}

struct NamedKey {
  std::string name;
  KeyCode key;
};

class KeyNames : public ::testing::TestWithParam<NamedKey> {};

TEST_P(KeyNames, ReadWhateverTheirCase) { EXPECT_EQ(KeyCodeFromName(GetParam().name), GetParam().key); }

// "Back" is a second name for Escape. The whole name has to match: "WW" gives None although "W" is
// a key, as do the empty and the unknown name.
INSTANTIATE_TEST_SUITE_P(Names, KeyNames,
                         ::testing::Values(NamedKey{"Escape", KeyCode::Escape}, NamedKey{"escape", KeyCode::Escape},
                                           NamedKey{"Back", KeyCode::Escape}, NamedKey{"w", KeyCode::W},
                                           NamedKey{"W", KeyCode::W}, NamedKey{"1", KeyCode::Alpha1},
                                           NamedKey{"Space", KeyCode::Space}, NamedKey{"MOUSE0", KeyCode::Mouse0},
                                           NamedKey{"Up", KeyCode::UpArrow}, NamedKey{"", KeyCode::None},
                                           NamedKey{"Nope", KeyCode::None}, NamedKey{"WW", KeyCode::None}));

}  // namespace
}  // namespace platform
