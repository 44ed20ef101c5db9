/*
 * Checks how UI elements are placed in window pixels, collected for drawing, hit by the pointer
 * and avoided by a free-standing box. Small helpers build canvases and clickable elements. Collect
 * then turns the live scene into a list running from back to front, which ButtonAt and UiPointer
 * search for what lies under a point. The list is a snapshot: a test that shows or hides something
 * collects again before it asks.
 */
#include "platform/ui/UiLayout.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPointer.h"
#include "support/TestEngine.h"

namespace {

using platform::GameObject;
using platform::UiLayout;

// A null parent makes a root object. The pivot is left at its default, the middle, so position
// moves the element's centre.
GameObject& Element(GameObject* parent, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                    glm::vec2 size) {
  GameObject& object = *GameObject::Create(name, parent);
  auto& rect = object.AddComponent<platform::RectTransform>();
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

// Anchors from corner to corner with no extra size make the canvas cover the window at any
// resolution.
GameObject& CanvasRoot(int order = 0) {
  GameObject& canvas = Element(nullptr, "Canvas", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  canvas.AddComponent<platform::Canvas>().sortingOrder = order;
  return canvas;
}

// Shared by the tests in this file, so a test that reads it sets it to 0 first.
int clicks = 0;

// Both anchors are the same point, so the element keeps its size and is centred there: anchor
// 0.25, 0.5 at 1280x720 means 320, 360.
platform::Button& ClickableAt(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 size) {
  GameObject& object = Element(&parent, name, anchor, anchor, {0, 0}, size);
  object.AddComponent<platform::Image>();
  auto& button = object.AddComponent<platform::Button>();
  button.AddListener([] { ++clicks; });
  return button;
}

struct PlaceCase {
  glm::vec2 screen;
  glm::vec2 anchorMin, anchorMax, position, size;
  glm::vec2 expectedMin, expectedMax;
};

class UiLayoutPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(UiLayoutPlace, PutsTheRectangleWhereItsAnchorsSayInWindowPixels) {
  testsupport::TestEngine t;
  const PlaceCase& c = GetParam();
  GameObject& object = Element(nullptr, "E", c.anchorMin, c.anchorMax, c.position, c.size);
  UiLayout layout(c.screen);
  const platform::UiRect rect = layout.Place(*object.GetComponent<platform::RectTransform>(), {{0, 0}, c.screen});
  EXPECT_NEAR(rect.min.x, c.expectedMin.x, 0.01F);
  EXPECT_NEAR(rect.min.y, c.expectedMin.y, 0.01F);
  EXPECT_NEAR(rect.max.x, c.expectedMax.x, 0.01F);
  EXPECT_NEAR(rect.max.y, c.expectedMax.y, 0.01F);
}

// Take the bottom middle case: the centre is at 640 and 720 - 60 = 660, and half of 260 by 70 on
// each side gives 510 to 770 and 625 to 695. At scale 1.5 the offset is 90 and the half height
// 52.5, so y runs from 1080 - 90 - 52.5 = 937.5 to 1042.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiLayoutPlace,
    ::testing::Values(
        // Centred box at the authored size.
        PlaceCase{{1280, 720}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {200, 100}, {540, 310}, {740, 410}},
        // Anchored to the bottom middle, raised by 60 (y grows up in anchors, down in pixels).
        PlaceCase{{1280, 720}, {0.5F, 0.0F}, {0.5F, 0.0F}, {0, 60}, {260, 70}, {510, 625}, {770, 695}},
        // Anchored at the top with a downward offset.
        PlaceCase{{1280, 720}, {0.5F, 1.0F}, {0.5F, 1.0F}, {0, -50}, {700, 60}, {290, 20}, {990, 80}},
        // Stretched: fills the parent whatever the window.
        PlaceCase{{1920, 1080}, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {1920, 1080}},
        // At 1920x1080 sizes and offsets grow by 1.5.
        PlaceCase{{1920, 1080}, {0.5F, 0.0F}, {0.5F, 0.0F}, {0, 60}, {260, 70}, {765, 937.5F}, {1155, 1042.5F}},
        // A wide window keeps the height's scale, so nothing spills off the top.
        PlaceCase{{2560, 720}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {200, 100}, {1180, 310}, {1380, 410}}));

TEST(UiLayout, CollectsActiveElementsInCanvasOrderWithGroupAlpha) {
  testsupport::TestEngine t;
  // Created first but with the higher sorting order, so it must still come out last.
  GameObject& front = CanvasRoot(5);
  Element(&front, "FrontChild", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  GameObject& back = CanvasRoot(1);
  back.SetName("Back");
  back.AddComponent<platform::CanvasGroup>().alpha = 0.5F;
  Element(&back, "Hidden", {0, 0}, {1, 1}, {0, 0}, {0, 0}).SetActive(false);
  Element(&back, "Shown", {0, 0}, {1, 1}, {0, 0}, {0, 0});

  const auto elements = UiLayout({1280, 720}).Collect();

  // Two canvases and their active children; the hidden one is left out. Parents come before their
  // children, and Shown takes its alpha of 0.5 from the group on its canvas.
  ASSERT_EQ(elements.size(), 4U);
  EXPECT_EQ(elements[0].object->name(), "Back");
  EXPECT_EQ(elements[1].object->name(), "Shown");
  EXPECT_FLOAT_EQ(elements[1].alpha, 0.5F);
  EXPECT_EQ(elements[2].object, &front);
  EXPECT_EQ(elements[3].object->name(), "FrontChild");
}

TEST(UiLayout, AClickReachesTheTopmostButtonAndAPanelAboveBlocksIt) {
  testsupport::TestEngine t;
  GameObject& canvas = CanvasRoot();
  platform::Button& below = ClickableAt(canvas, "Below", {0.5F, 0.5F}, {200, 100});
  // A later sibling lies above an earlier one, so this covers the button.
  GameObject& cover = Element(&canvas, "Cover", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto& coverImage = cover.AddComponent<platform::Image>();
  const glm::vec2 centre{640, 360};

  EXPECT_EQ(UiLayout::ButtonAt(UiLayout({1280, 720}).Collect(), centre), nullptr);
  // With its raycast flag off, the cover stays on screen but no longer stops the pointer.
  coverImage.raycastTarget = false;
  EXPECT_EQ(UiLayout::ButtonAt(UiLayout({1280, 720}).Collect(), centre), &below);
  // The button spans 540 to 740 by 310 to 410, so this point misses it.
  EXPECT_EQ(UiLayout::ButtonAt(UiLayout({1280, 720}).Collect(), {10, 10}), nullptr);
}

TEST(UiLayout, AGroupThatDoesNotBlockRaycastsLetsClicksThrough) {
  testsupport::TestEngine t;
  GameObject& canvas = CanvasRoot();
  platform::Button& below = ClickableAt(canvas, "Below", {0.5F, 0.5F}, {200, 100});
  GameObject& overlay = Element(&canvas, "Overlay", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  overlay.AddComponent<platform::Image>();
  // The image above is still a raycast target; the group's flag alone lets the click through.
  overlay.AddComponent<platform::CanvasGroup>().blocksRaycasts = false;

  EXPECT_EQ(UiLayout::ButtonAt(UiLayout({1280, 720}).Collect(), {640, 360}), &below);
}

TEST(UiPointer, ClicksOnlyWhenReleasedOverThePressedButton) {
  testsupport::TestEngine t;
  GameObject& canvas = CanvasRoot();
  ClickableAt(canvas, "Left", {0.25F, 0.5F}, {200, 100});
  ClickableAt(canvas, "Right", {0.75F, 0.5F}, {200, 100});
  const auto elements = UiLayout({1280, 720}).Collect();
  platform::UiPointer pointer;
  clicks = 0;

  pointer.Press({320, 360}, elements);
  EXPECT_NE(pointer.pressed(), nullptr);
  // Pressed on Left, released over Right: neither is clicked.
  EXPECT_FALSE(pointer.Release({960, 360}, elements));
  EXPECT_EQ(clicks, 0);

  pointer.Press({320, 360}, elements);
  // The pointer moved by 10 pixels but is still within Left, which spans 220 to 420, so it counts
  // as a click. The release also clears the pressed button.
  EXPECT_TRUE(pointer.Release({330, 370}, elements));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(pointer.pressed(), nullptr);
}

TEST(UiPointer, IgnoresButtonsANonInteractableGroupHolds) {
  testsupport::TestEngine t;
  GameObject& canvas = CanvasRoot();
  canvas.AddComponent<platform::CanvasGroup>().interactable = false;
  ClickableAt(canvas, "Only", {0.5F, 0.5F}, {200, 100});
  const auto elements = UiLayout({1280, 720}).Collect();
  platform::UiPointer pointer;
  clicks = 0;

  pointer.Press({640, 360}, elements);
  EXPECT_FALSE(pointer.Release({640, 360}, elements));
  EXPECT_EQ(clicks, 0);
}

TEST(UiPointer, EachButtonShowsTheStateThePointerLeavesItIn) {
  testsupport::TestEngine t;
  GameObject& canvas = CanvasRoot();
  platform::Button& left = ClickableAt(canvas, "Left", {0.25F, 0.5F}, {200, 100});
  platform::Button& right = ClickableAt(canvas, "Right", {0.75F, 0.5F}, {200, 100});
  const auto elements = UiLayout({1280, 720}).Collect();
  platform::UiPointer pointer;
  using State = platform::Button::State;
  // The hovered button is worked out anew on each call, so the state follows the latest Move.
  const auto state = [&](const platform::Button& button) { return pointer.StateOf(button, pointer.HoveredIn(elements)); };

  EXPECT_EQ(state(left), State::Normal);
  pointer.Move({320, 360});
  EXPECT_EQ(state(left), State::Highlighted);
  EXPECT_EQ(state(right), State::Normal);
  pointer.Press({320, 360}, elements);
  EXPECT_EQ(state(left), State::Pressed);
  pointer.Release({320, 360}, elements);
  // The pointer has not left the button, so the release brings back the highlight, not Normal.
  EXPECT_EQ(state(left), State::Highlighted);
  // The list was collected before this change, yet the state below is Disabled: it is read from
  // the button itself.
  right.interactable = false;
  pointer.Move({960, 360});
  EXPECT_EQ(state(right), State::Disabled);
  EXPECT_EQ(state(left), State::Normal);
  // Forgets where the pointer is, so nothing is hovered until it moves again.
  pointer.Reset();
  EXPECT_EQ(pointer.HoveredIn(elements), nullptr);
}

// A click that opens a panel over its own button: the highlight goes to what
// the pointer is over now, the panel's button, not the one beneath it.
TEST(UiPointer, ADialogTheClickOpensTakesTheHighlightFromTheButtonBeneath) {
  testsupport::TestEngine t;
  GameObject& canvas = CanvasRoot();
  platform::Button& opener = ClickableAt(canvas, "Opener", {0.5F, 0.5F}, {200, 100});
  GameObject& dialog = Element(&canvas, "Dialog", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  dialog.AddComponent<platform::Image>();
  platform::Button& inside = ClickableAt(dialog, "Inside", {0.5F, 0.5F}, {300, 80});
  // Hidden only after its button is in place, so the first collection holds neither of them.
  dialog.SetActive(false);
  opener.AddListener([&dialog] { dialog.SetActive(true); });
  platform::UiPointer pointer;

  const auto before = UiLayout({1280, 720}).Collect();
  pointer.Move({640, 360});
  ASSERT_EQ(pointer.HoveredIn(before), &opener);
  pointer.Press({640, 360}, before);
  ASSERT_TRUE(pointer.Release({640, 360}, before));
  ASSERT_TRUE(dialog.activeSelf());

  // The old list knows nothing of the opened dialog and would still give the opener, so it has to
  // be collected again.
  const auto after = UiLayout({1280, 720}).Collect();
  const platform::Button* hovered = pointer.HoveredIn(after);
  EXPECT_EQ(hovered, &inside);
  EXPECT_EQ(pointer.StateOf(opener, hovered), platform::Button::State::Normal);
  EXPECT_EQ(pointer.StateOf(inside, hovered), platform::Button::State::Highlighted);
}

}  // namespace

namespace {

using platform::UiRect;

// Sets nothing but the rectangle, which is what a search for free space needs.
UiLayout::Element At(glm::vec2 min, glm::vec2 max) {
  UiLayout::Element element;
  element.rect = {min, max};
  return element;
}

TEST(UiLayoutFreeSpot, TakesTheFirstPlaceDownTheLeftThenTheRightThatCoversNothing) {
  const UiLayout layout({1280, 720});
  const glm::vec2 size{130, 34};
  const std::vector<UiRect> topBanner{{{0, 0}, {1280, 50}}};
  // A backdrop over the whole screen does not count; the top banner does.
  std::vector<UiLayout::Element> elements{At({0, 0}, {1280, 720})};
  // The left middle comes first: 8 from the edge and (720 - 34) / 2 = 343 down.
  EXPECT_EQ(layout.FreeSpot(size, elements, topBanner).min, glm::vec2(8, 343));
  elements.push_back(At({0, 300}, {200, 400}));  // the left middle taken
  // Next is the bottom left, at 720 - 34 - 8 = 678.
  EXPECT_EQ(layout.FreeSpot(size, elements, topBanner).min, glm::vec2(8, 678));
  elements.push_back(At({0, 650}, {200, 720}));  // the bottom left taken
  // Without the banner the top left is free. With it, 8 to 42 falls inside the banner's 0 to 50,
  // so the search moves to the right side, at 1280 - 130 - 8 = 1142.
  EXPECT_EQ(layout.FreeSpot(size, elements, {}).min, glm::vec2(8, 8));
  EXPECT_EQ(layout.FreeSpot(size, elements, topBanner).min, glm::vec2(1142, 343));
}

TEST(UiLayoutFreeSpot, WithNoFreePlaceItSitsTopLeftBelowTheBanner) {
  const UiLayout layout({1280, 720});
  // The two columns cover the places on both sides, and neither is as wide as the screen, so they
  // are not passed over as a backdrop.
  const std::vector<UiLayout::Element> elements{At({0, 0}, {300, 720}), At({1000, 0}, {1280, 720})};
  const UiRect spot = layout.FreeSpot({130, 34}, elements, {{{0, 0}, {1280, 50}}});
  // The fallback overlaps the left column but keeps clear of the banner: it starts at the banner's
  // lower edge, 50, and ends at 50 + 34 = 84.
  EXPECT_EQ(spot.min, glm::vec2(8, 50));
  EXPECT_EQ(spot.max, glm::vec2(138, 84));
}

}  // namespace
