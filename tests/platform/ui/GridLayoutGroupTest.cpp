// A grid lays its shown children out row by row from its top left corner.

#include "platform/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {

using platform::GameObject;
using platform::RectTransform;

// Cells of 80 by 10 with gaps of 12 and 4 make a step of 92 across and 14 down. The engine is
// declared first because the holder and its grid are created under it.
struct Grid {
  testsupport::TestEngine t;
  GameObject* holder = GameObject::Create("Grid");
  platform::GridLayoutGroup& grid = holder->AddComponent<platform::GridLayoutGroup>();

  Grid() {
    grid.cellSize = {80, 10};
    grid.spacing = {12, 4};
    grid.columns = 2;
  }
  // Children are placed in the order they are created, so the order of these calls decides the
  // cells.
  RectTransform& Child(const std::string& name) {
    return GameObject::Create(name, holder)->AddComponent<RectTransform>();
  }
};

TEST(GridLayoutGroup, ShownChildrenTakeTheNextCellAndHiddenOnesLeaveNoGap) {
  Grid g;
  RectTransform& first = g.Child("First");
  RectTransform& hidden = g.Child("Hidden");
  hidden.anchoredPosition = {5, 5};
  hidden.gameObject().SetActive(false);
  // An object without a RectTransform takes no cell either: Second still lands right beside First.
  GameObject::Create("NoRect", g.holder);
  RectTransform& second = g.Child("Second");
  RectTransform& third = g.Child("Third");
  // Placement happens during the tick, so positions must not be read before it.
  g.t.Tick();

  EXPECT_EQ(first.anchoredPosition, glm::vec2(0, 0));
  EXPECT_EQ(second.anchoredPosition, glm::vec2(92, 0));
  // With two columns the third shown child starts a new row, and down is negative because anchored
  // y grows upwards.
  EXPECT_EQ(third.anchoredPosition, glm::vec2(0, -14));
  for (const RectTransform* placed : {&first, &second, &third}) {
    // All placed children are pinned to the parent's top left corner, whatever anchors they had.
    EXPECT_EQ(placed->anchorMin, glm::vec2(0, 1));
    EXPECT_EQ(placed->anchorMax, glm::vec2(0, 1));
    EXPECT_EQ(placed->pivot, glm::vec2(0, 1));
    EXPECT_EQ(placed->sizeDelta, glm::vec2(80, 10));
  }
  EXPECT_EQ(hidden.anchoredPosition, glm::vec2(5, 5)) << "a hidden child is left where it was";

  // Shown again, it takes its place in the order and pushes the rest on.
  hidden.gameObject().SetActive(true);
  g.t.Tick();
  EXPECT_EQ(hidden.anchoredPosition, glm::vec2(92, 0));
  EXPECT_EQ(second.anchoredPosition, glm::vec2(0, -14));
  EXPECT_EQ(third.anchoredPosition, glm::vec2(92, -14));
}

}  // namespace
