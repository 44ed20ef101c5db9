/*
 * Tests how transforms combine local values up the parent chain, how changing parents affects
 * placement, and how objects are found by path. Each test builds a small hierarchy with
 * GameObject::Create, changes local or world values, and compares the result with numbers worked
 * out by hand. Comparisons allow a small error because rotations go through floating-point sines
 * and cosines. A TestEngine is made first in every test, before the objects.
 */
#include "platform/core/Transform.h"

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

const glm::vec3 kUp(0.0F, 1.0F, 0.0F);

// Turns about the vertical axis; a positive angle swings +Z towards +X.
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }

// Compares by distance, so one tolerance covers all three axes, and prints the actual point on
// failure.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0F, 1e-4F)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// Same orientation: q and -q are one rotation.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
  EXPECT_NEAR(glm::abs(glm::dot(actual, expected)), 1.0F, 1e-5F);
}

TEST(Transform, WorldValuesComposeThroughTheParentChain) {
  testsupport::TestEngine t;
  GameObject* base = GameObject::Create("Base");
  GameObject* arm = GameObject::Create("Arm", base);
  GameObject* hand = GameObject::Create("Hand", arm);
  base->transform().SetLocalPosition({10.0F, 0.0F, 0.0F});
  base->transform().SetLocalRotation(Yaw(90.0F));
  base->transform().SetLocalScale(glm::vec3(2.0F));
  arm->transform().SetLocalPosition({0.0F, 0.0F, 1.0F});
  arm->transform().SetLocalRotation(Yaw(90.0F));
  hand->transform().SetLocalPosition({0.0F, 0.0F, 1.0F});

  // Yawing 90 degrees turns +Z into +X; the base's scale doubles every step.
  ExpectNear(arm->transform().position(), {12.0F, 0.0F, 0.0F});
  // The hand's offset (0, 0, 1) is turned by the arm to (1, 0, 0), and adding the arm's offset
  // gives (1, 0, 1). The base doubles this to (2, 0, 2), turns it to (2, 0, -2) and adds its own
  // position, which gives (12, 0, -2).
  ExpectNear(hand->transform().position(), {12.0F, 0.0F, -2.0F});
  ExpectSameRotation(hand->transform().rotation(), Yaw(180.0F));
  ExpectNear(hand->transform().forward(), {0.0F, 0.0F, -1.0F});

  // World setters must undo the parents' position, turn and scale to find the local value, so
  // reading the world value back gives what was set.
  hand->transform().SetPosition({0.0F, 5.0F, 0.0F});
  ExpectNear(hand->transform().position(), {0.0F, 5.0F, 0.0F});
  hand->transform().SetRotation(Yaw(-30.0F));
  ExpectSameRotation(hand->transform().rotation(), Yaw(-30.0F));
}

// World values are kept between reads; every change above a transform must reach it.
TEST(Transform, KeptWorldValuesFollowEveryChangeUpTheChain) {
  testsupport::TestEngine t;
  GameObject* base = GameObject::Create("Base");
  GameObject* arm = GameObject::Create("Arm", base);
  GameObject* hand = GameObject::Create("Hand", arm);
  GameObject* other = GameObject::Create("Other");
  arm->transform().SetLocalPosition({0.0F, 0.0F, 1.0F});
  hand->transform().SetLocalPosition({0.0F, 0.0F, 1.0F});
  // This first read matters: it lets the hand store its world position, so the changes below have
  // an old value to replace.
  ExpectNear(hand->transform().position(), {0.0F, 0.0F, 2.0F});

  base->transform().SetLocalPosition({5.0F, 0.0F, 0.0F});
  ExpectNear(hand->transform().position(), {5.0F, 0.0F, 2.0F});
  base->transform().SetLocalRotation(Yaw(90.0F));
  // The hand lies 2 along Z from the base. The turn makes that 2 along X, so 5 + 2 = 7, and the
  // doubled scale below makes it 5 + 4 = 9.
  ExpectNear(hand->transform().position(), {7.0F, 0.0F, 0.0F});
  ExpectSameRotation(hand->transform().rotation(), Yaw(90.0F));
  base->transform().SetLocalScale(glm::vec3(2.0F));
  ExpectNear(hand->transform().position(), {9.0F, 0.0F, 0.0F});
  // Puts the arm exactly on the base, so its local position becomes zero. The hand's own offset of
  // 1, doubled, gives 5 + 2 = 7.
  arm->transform().SetPosition({5.0F, 0.0F, 0.0F});
  ExpectNear(hand->transform().position(), {7.0F, 0.0F, 0.0F});

  other->transform().SetLocalPosition({0.0F, 3.0F, 0.0F});
  // With false the local values stay as they are, so the arm lands on its new parent and no longer
  // has the base's turn and scale. The hand is then 1 along Z from (0, 3, 0).
  arm->transform().SetParent(&other->transform(), false);
  ExpectNear(hand->transform().position(), {0.0F, 3.0F, 1.0F});
  other->transform().SetLocalPosition({0.0F, 4.0F, 0.0F});
  // Reads the position from the matrix this time, whose fourth column holds the translation in
  // glm, so the kept matrix is checked too.
  ExpectNear(glm::vec3(hand->transform().localToWorldMatrix()[3]), {0.0F, 4.0F, 1.0F});
  arm->transform().SetParent(nullptr, false);
  ExpectNear(hand->transform().position(), {0.0F, 0.0F, 1.0F});
}

TEST(Transform, SetParentKeepsTheWorldPlacementUnlessToldOtherwise) {
  testsupport::TestEngine t;
  GameObject* holder = GameObject::Create("Holder");
  holder->transform().SetPosition({5.0F, 0.0F, 5.0F});
  holder->transform().SetRotation(Yaw(45.0F));
  GameObject* kept = GameObject::Create("Kept");
  kept->transform().SetPosition({1.0F, 2.0F, 3.0F});
  kept->transform().SetRotation(Yaw(10.0F));
  GameObject* moved = GameObject::Create("Moved");
  moved->transform().SetPosition({1.0F, 2.0F, 3.0F});

  // By default the world placement is kept, so the local values must be worked out anew against a
  // parent that is both moved and turned.
  kept->transform().SetParent(&holder->transform());
  ExpectNear(kept->transform().position(), {1.0F, 2.0F, 3.0F});
  ExpectSameRotation(kept->transform().rotation(), Yaw(10.0F));
  EXPECT_EQ(kept->transform().parent(), &holder->transform());
  EXPECT_EQ(holder->transform().GetChild(0), &kept->transform());

  // With false the numbers (1, 2, 3) are kept as local values, so the object moves in the world.
  moved->transform().SetParent(&holder->transform(), false);
  ExpectNear(moved->transform().localPosition(), {1.0F, 2.0F, 3.0F});

  kept->transform().SetParent(nullptr);
  ExpectNear(kept->transform().position(), {1.0F, 2.0F, 3.0F});
  // Only Moved is left, so detaching Kept also took it off the parent's list of children.
  EXPECT_EQ(holder->transform().childCount(), 1U);
}

TEST(Transform, AParentCycleIsRefusedWithALogLine) {
  testsupport::TestEngine t;
  GameObject* top = GameObject::Create("Top");
  GameObject* middle = GameObject::Create("Middle", top);
  GameObject* bottom = GameObject::Create("Bottom", middle);

  // Top is already above Bottom, so this would close a loop and any walk up the parents would
  // never end. The call must change nothing, which the unbroken path below confirms.
  top->transform().SetParent(&bottom->transform());
  EXPECT_EQ(top->transform().parent(), nullptr);
  EXPECT_TRUE(t.log.Contains("Top"));
  top->transform().SetParent(&top->transform());
  EXPECT_EQ(top->transform().parent(), nullptr);
  EXPECT_EQ(bottom->Path(), "Top/Middle/Bottom");
  // Making an object its own parent is refused with the same message, so the two attempts give two
  // lines.
  EXPECT_EQ(t.log.Count("own descendant"), 2U);
}

struct PathCase {
  std::string path;
  std::string found;  // empty: nothing
};

class FindByPath : public ::testing::TestWithParam<PathCase> {};

// Runs each path twice. Find starts below the canvas, so the path leaves out the canvas's name;
// FindPath starts at the root objects and needs it. Both must give the same object, or nothing.
TEST_P(FindByPath, WalksNamesJoinedBySlashes) {
  testsupport::TestEngine t;
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* panel = GameObject::Create("Panel", canvas);
  GameObject::Create("Accept", panel);
  GameObject::Create("Title", canvas);

  GameObject* found = canvas->Find(GetParam().path);
  EXPECT_EQ(found != nullptr ? found->Path() : "", GetParam().found);
  GameObject* fromRoot = t.engine.FindPath("Canvas/" + GetParam().path);
  EXPECT_EQ(fromRoot != nullptr ? fromRoot->Path() : "", GetParam().found);
}

// "Accept" alone finds nothing because each name is matched only among direct children, not deeper
// down. The doubled slash contains an empty name, which matches no child, and an empty path does
// not stand for the canvas itself.
INSTANTIATE_TEST_SUITE_P(Paths, FindByPath,
                         ::testing::Values(PathCase{"Panel/Accept", "Canvas/Panel/Accept"},
                                           PathCase{"Title", "Canvas/Title"}, PathCase{"Panel", "Canvas/Panel"},
                                           PathCase{"Accept", ""}, PathCase{"Panel/Nope", ""},
                                           PathCase{"Panel//Accept", ""}, PathCase{"", ""}));

}  // namespace
}  // namespace platform
