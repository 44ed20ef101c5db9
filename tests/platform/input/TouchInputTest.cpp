/*
 * Drives TouchInput with made-up fingers and checks what comes out: actions through Controls, look
 * movement as the result of Handle, and pointer events added to a list. The Fingers fixture takes
 * window pixels and turns them into fractions on the way in. Tests call Frame before they ask
 * Controls, because that begins the frame in which the actions are seen. TouchActions is shared
 * static state, so the fixture resets it before and after each test.
 */
#include "platform/input/TouchInput.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Controls.h"
#include "platform/input/TouchActions.h"
#include "platform/input/TouchLayout.h"

namespace platform {
namespace {

using Phase = TouchInput::Phase;
using Type = SdlWindowEvent::Type;

constexpr glm::vec2 kWindow{1280, 720};

// Divides each axis by its own side: {640, 180} becomes {0.5, 0.25}.
glm::vec2 Fraction(glm::vec2 pixels) { return pixels / kWindow; }

// Window pixels go through SDL's fractions of the window and back.
::testing::AssertionResult Near(glm::vec2 actual, glm::vec2 expected) {
  // Each axis may be off by less than 0.01 px, since dividing by 1280 or 720 and multiplying back
  // need not give the exact number.
  if (std::abs(actual.x - expected.x) < 0.01F && std::abs(actual.y - expected.y) < 0.01F) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

// Fingers on a 1280x720 window in play; the UI's only button is a 100 px square at the top left.
struct Fingers : ::testing::Test {
  TouchInput touch;
  std::vector<SdlWindowEvent> pointer;
  bool playing = true;

  Fingers() {
    TouchActions::Reset();
    // The edges do not count: {50, 50} is on the button, {100, 50} is not.
    touch.SetButtonTest([](glm::vec2 point) { return point.x < 100.0F && point.y < 100.0F; });
  }
  ~Fingers() override { TouchActions::Reset(); }
  Fingers(const Fingers&) = delete;
  Fingers& operator=(const Fingers&) = delete;

  // Returns the look movement in pixels, which is zero for the stick's finger. Pointer events pile
  // up in `pointer` over the calls of a test; nothing here clears it.
  glm::vec2 Send(Phase phase, int finger, glm::vec2 pixels) {
    return touch.Handle(phase, finger, Fraction(pixels), kWindow, playing, pointer);
  }
  // What the next frame sees.
  static void Frame() { TouchActions::BeginFrame(); }
  // Asks the layout for the button's centre, so the tests do not depend on where the buttons are.
  // A control without a button gives {-1, -1}, a point outside the window.
  static glm::vec2 Button(TouchState::Control control) {
    const TouchLayout layout(kWindow);  // kept alive: buttons() refers into it
    for (const TouchLayout::Button& button : layout.buttons()) {
      if (button.control == control) return button.circle.centre;
    }
    return glm::vec2(-1.0F);
  }
};

TEST_F(Fingers, TheStickStartsWhereTheThumbLandsAndHoldsTheKeysMoveActions) {
  // Landing makes {300, 500} the stick's centre, so nothing is pushed yet. The move to {310, 400}
  // is then 10 px right and 100 px up.
  Send(Phase::Down, 1, {300, 500});
  Frame();
  EXPECT_FALSE(Controls::Held(Action::MoveForward));
  // Up and a little right: forward only, the small sideways push is inside the dead zone.
  Send(Phase::Move, 1, {310, 400});
  Frame();
  EXPECT_TRUE(Controls::Pressed(Action::MoveForward));
  EXPECT_FALSE(Controls::Held(Action::MoveRight));
  EXPECT_FALSE(Controls::Held(Action::Run));
  // Far down and left, well past the stick's ring: back and left, running.
  Send(Phase::Move, 1, {100, 700});
  // The thumb is now 200 px left of and 200 px below where it landed, so forward is let go in the
  // same frame in which back and left begin.
  Frame();
  EXPECT_TRUE(Controls::Released(Action::MoveForward));
  EXPECT_TRUE(Controls::Held(Action::MoveBack));
  EXPECT_TRUE(Controls::Held(Action::MoveLeft));
  EXPECT_TRUE(Controls::Held(Action::Run));
  Send(Phase::Up, 1, {100, 700});
  Frame();
  EXPECT_FALSE(Controls::Held(Action::MoveBack));
  EXPECT_FALSE(Controls::Held(Action::MoveLeft));
  EXPECT_FALSE(Controls::Held(Action::Run));
}

TEST_F(Fingers, TheKnobStaysOnTheStickWhereverTheThumbGoes) {
  Send(Phase::Down, 1, {300, 500});
  Send(Phase::Move, 1, {300, 100});
  // The second argument scales what is drawn: the base at {300, 500} comes out at {600, 1000}.
  const HudOverlay::TouchControls drawn = touch.Overlay(kWindow, 2.0F);
  EXPECT_TRUE(drawn.stickHeld);
  EXPECT_TRUE(Near(drawn.stickBase, {600, 1000}));
  // The thumb is 400 px above the base, but the knob stops one radius away. The radius is already
  // scaled, and y grows downwards, hence the minus.
  EXPECT_TRUE(Near(drawn.stickKnob, {600.0F, 1000.0F - drawn.stickRadius}));
  Send(Phase::Up, 1, {300, 100});
  const HudOverlay::TouchControls resting = touch.Overlay(kWindow, 1.0F);
  EXPECT_FALSE(resting.stickHeld);
  // With no thumb on it the stick goes back to its resting place, not to where it was last held.
  EXPECT_TRUE(Near(resting.stickBase, TouchLayout(kWindow).stickRest().centre));
}

TEST_F(Fingers, ADragOnTheRightHalfLooksWhileTheStickMoves) {
  Send(Phase::Down, 1, {300, 500});
  Send(Phase::Move, 1, {300, 400});
  Send(Phase::Down, 2, {800, 200});
  // Each move gives the step since the finger's previous place, not since it landed: {800, 200} to
  // {840, 190} is (40, -10), and the next move adds only (10, 0).
  EXPECT_TRUE(Near(Send(Phase::Move, 2, {840, 190}), glm::vec2(40, -10)));
  EXPECT_TRUE(Near(Send(Phase::Move, 2, {850, 190}), glm::vec2(10, 0)));
  Frame();
  EXPECT_TRUE(Controls::Held(Action::MoveForward));
  // The stick's thumb never looks.
  EXPECT_TRUE(Near(Send(Phase::Move, 1, {300, 380}), glm::vec2(0.0F)));
  // Lifting the looking finger must not let go of the stick, which belongs to finger 1.
  Send(Phase::Up, 2, {850, 190});
  Frame();
  EXPECT_TRUE(Controls::Held(Action::MoveForward));
}

TEST_F(Fingers, FireIsHeldWhileTheFingerIsOnItAndItsDragAims) {
  const glm::vec2 fire = Button(TouchState::Control::Fire);
  Send(Phase::Down, 3, fire);
  Frame();
  EXPECT_TRUE(Controls::Pressed(Action::Fire));
  EXPECT_TRUE(Near(Send(Phase::Move, 3, fire + glm::vec2(-20, 5)), glm::vec2(-20, 5)));
  Frame();
  EXPECT_TRUE(Controls::Held(Action::Fire));
  Send(Phase::Up, 3, fire + glm::vec2(-20, 5));
  Frame();
  EXPECT_TRUE(Controls::Released(Action::Fire));
  EXPECT_FALSE(Controls::Held(Action::Fire));
}

TEST_F(Fingers, ZoomSwitchesOnATapAndOffTheNextAndReloadIsOnePress) {
  const glm::vec2 zoom = Button(TouchState::Control::Zoom);
  Send(Phase::Down, 1, zoom);
  // Zoom is a switch that turns when the finger lands, so lifting it here must leave the zoom on.
  Send(Phase::Up, 1, zoom);
  Frame();
  EXPECT_TRUE(Controls::Held(Action::Zoom));
  EXPECT_TRUE(touch.zoomed());
  Send(Phase::Down, 1, zoom);
  Frame();
  EXPECT_FALSE(Controls::Held(Action::Zoom));
  Send(Phase::Up, 1, zoom);

  const glm::vec2 reload = Button(TouchState::Control::Reload);
  Send(Phase::Down, 1, reload);
  Frame();
  EXPECT_TRUE(Controls::Pressed(Action::Reload));
  // The finger is still on the button, yet the second frame sees no new press.
  Frame();
  EXPECT_FALSE(Controls::Pressed(Action::Reload));
}

TEST_F(Fingers, AFingerOnAUiButtonIsThePointerAndNoControl) {
  Send(Phase::Down, 1, {50, 50});
  Send(Phase::Move, 1, {60, 55});
  Send(Phase::Up, 1, {60, 55});
  // Landing gives a move and a press, the drag one move, and lifting a release and a last move.
  // The move comes before the press, so the pointer is in place when it goes down.
  ASSERT_EQ(pointer.size(), 5U);
  EXPECT_EQ(pointer[0].type, Type::PointerMoved);
  EXPECT_EQ(pointer[1].type, Type::PointerPressed);
  EXPECT_TRUE(Near(pointer[1].point, {50, 50}));
  EXPECT_EQ(pointer[2].type, Type::PointerMoved);
  EXPECT_EQ(pointer[3].type, Type::PointerReleased);
  EXPECT_TRUE(Near(pointer[3].point, {60, 55}));
  // A lifted finger hovers over nothing.
  EXPECT_EQ(pointer[4].type, Type::PointerMoved);
  EXPECT_LT(pointer[4].point.x, 0.0F);
  Frame();
  EXPECT_FALSE(Controls::Held(Action::MoveForward));
  EXPECT_FALSE(Controls::Held(Action::MoveBack));
}

TEST_F(Fingers, OutOfPlayTheFirstFingerPointsAndTheControlsDoNothing) {
  playing = false;
  // This finger lands where Fire is but becomes the pointer: its move and press are the two events
  // counted below. The second finger and its drag add none.
  Send(Phase::Down, 1, Button(TouchState::Control::Fire));
  Send(Phase::Down, 2, {300, 500});
  Send(Phase::Move, 2, {300, 300});
  Frame();
  EXPECT_FALSE(Controls::Held(Action::Fire));
  EXPECT_FALSE(Controls::Held(Action::MoveForward));
  ASSERT_EQ(pointer.size(), 2U);
  EXPECT_EQ(pointer[1].type, Type::PointerPressed);
}

TEST_F(Fingers, StoppingPlayLetsGoOfEverythingTheControlsHeld) {
  Send(Phase::Down, 1, {300, 500});
  Send(Phase::Move, 1, {300, 400});
  Send(Phase::Down, 2, Button(TouchState::Control::Fire));
  Send(Phase::Down, 3, Button(TouchState::Control::Zoom));
  Frame();
  ASSERT_TRUE(Controls::Held(Action::Fire));
  // All three fingers are still down here, so Stop itself has to release the actions, the
  // switched-on zoom included.
  touch.Stop();
  Frame();
  EXPECT_FALSE(Controls::Held(Action::Fire));
  EXPECT_FALSE(Controls::Held(Action::Zoom));
  EXPECT_FALSE(Controls::Held(Action::MoveForward));
  // The thumb still down no longer steers.
  Send(Phase::Move, 1, {300, 300});
  Frame();
  EXPECT_FALSE(Controls::Held(Action::MoveForward));
}

}  // namespace
}  // namespace platform
