/*
 * Checks the record of fingers on the screen: which control each one holds, where it landed and
 * where it is now, and whether touch was the last input used. Down grants the control asked for,
 * or None while another finger has it; Move returns the step since the last place; Up hands back
 * the finger's final record and frees its control.
 */
#include "platform/input/TouchState.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Control = TouchState::Control;

TEST(TouchState, EachControlHasOneFingerAndTwoFingersKeepTheirOwn) {
  TouchState touch;
  EXPECT_EQ(touch.Down(7, {100, 500}, Control::Stick).control, Control::Stick);
  EXPECT_EQ(touch.Down(9, {900, 300}, Control::Look).control, Control::Look);
  // A second thumb on the stick gets nothing while the first holds it.
  EXPECT_EQ(touch.Down(11, {120, 520}, Control::Stick).control, Control::None);
  // The refused finger is counted too, although it holds no control.
  EXPECT_EQ(touch.count(), 3U);
  EXPECT_EQ(touch.Owner(Control::Stick)->id, 7);
  EXPECT_EQ(touch.Owner(Control::Look)->id, 9);

  // The step is {930, 290} minus {900, 300}. Only `at` follows the finger; `start` stays where it
  // landed.
  EXPECT_EQ(touch.Move(9, {930, 290}), glm::vec2(30, -10));
  EXPECT_EQ(touch.Find(7)->at, glm::vec2(100, 500));
  EXPECT_EQ(touch.Find(9)->start, glm::vec2(900, 300));
}

TEST(TouchState, ARaisedFingerFreesItsControlForTheNextOne) {
  TouchState touch;
  touch.Down(1, {100, 500}, Control::Stick);
  touch.Move(1, {100, 420});
  const std::optional<TouchState::Finger> left = touch.Up(1);
  ASSERT_TRUE(left.has_value());
  EXPECT_EQ(left->control, Control::Stick);
  EXPECT_EQ(left->at, glm::vec2(100, 420));
  EXPECT_EQ(touch.Owner(Control::Stick), nullptr);
  EXPECT_EQ(touch.Down(2, {50, 600}, Control::Stick).control, Control::Stick);
  // A finger that is not down neither moves nor leaves.
  EXPECT_EQ(touch.Move(1, {0, 0}), glm::vec2(0.0F));
  EXPECT_FALSE(touch.Up(1).has_value());
}

TEST(TouchState, AFingerLandingAgainWithoutLeavingStartsOver) {
  TouchState touch;
  touch.Down(1, {100, 500}, Control::Stick);
  // The old entry has to go first, or the finger would be refused the stick because of its own
  // earlier hold.
  EXPECT_EQ(touch.Down(1, {300, 200}, Control::Stick).control, Control::Stick);
  EXPECT_EQ(touch.count(), 1U);
  EXPECT_EQ(touch.Find(1)->start, glm::vec2(300, 200));
}

TEST(TouchState, DisownKeepsTheFingersAndOnlyTheUisHold) {
  TouchState touch;
  touch.Down(1, {100, 500}, Control::Stick);
  touch.Down(2, {600, 50}, Control::Ui);
  touch.Disown();
  EXPECT_EQ(touch.count(), 2U);
  EXPECT_EQ(touch.Find(1)->control, Control::None);
  EXPECT_EQ(touch.Find(2)->control, Control::Ui);
}

TEST(TouchState, TheLastInputIsTouchUntilSomethingElseIsUsed) {
  TouchState touch;
  EXPECT_FALSE(touch.lastInputWasTouch());
  touch.Down(1, {100, 500}, Control::Look);
  EXPECT_TRUE(touch.lastInputWasTouch());
  touch.NoteOtherInput();
  EXPECT_FALSE(touch.lastInputWasTouch());
  touch.Move(1, {110, 500});
  EXPECT_TRUE(touch.lastInputWasTouch());
  touch.NoteOtherInput();
  // Lifting a finger is no new touch.
  touch.Up(1);
  EXPECT_FALSE(touch.lastInputWasTouch());
}

TEST(TouchState, SdlsFractionsOfTheWindowBecomeWindowPixels) {
  // Each axis is scaled by its own side: 0.5 of 1280 is 640, 0.25 of 720 is 180.
  EXPECT_EQ(TouchState::ToPixels({0.5F, 0.25F}, {1280, 720}), glm::vec2(640, 180));
  EXPECT_EQ(TouchState::ToPixels({1.0F, 1.0F}, {720, 1280}), glm::vec2(720, 1280));
}

}  // namespace
}  // namespace platform
