// The touch controls sit clear of everything the HUD shows in play, in a
// landscape and a portrait window.

#include <algorithm>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/TouchLayout.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "progress/PrefsManager.h"
#include "scenes/GameContent.h"
#include "support/TestEngine.h"

namespace {

// Starts at the object itself and climbs to the root, whose parent is null, so the HUD object
// counts as under the HUD too.
bool UnderHud(const platform::GameObject& object) {
  for (const platform::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
    if (at->gameObject().name() == "HUD") return true;
  }
  return false;
}

// What a player sees of an element: a button, a text, or a picture that is not see-through.
bool Shows(const platform::UiLayout::Element& element) {
  // The alpha of the element is tested first, so a faded-out button or text is skipped as well.
  // The colour of a picture matters only when the object has neither button nor text.
  if (element.alpha <= 0.05F) return false;
  const platform::GameObject& object = *element.object;
  if (object.GetComponent<platform::Button>() != nullptr || object.GetComponent<platform::Text>() != nullptr) return true;
  const auto* image = object.GetComponent<platform::Image>();
  return image != nullptr && image->color.a > 0.05F;
}

// Clamping the centre to the rectangle gives its nearest point. For a centre at (10, 50) and a
// rectangle from (20, 0) to (60, 100) that is (20, 50), 10 away: radius 12 touches, radius 10 does
// not. A centre inside is at distance 0.
bool Touches(const platform::TouchLayout::Circle& circle, const platform::UiRect& rect) {
  const glm::vec2 nearest = glm::clamp(circle.centre, rect.min, rect.max);
  return glm::distance(nearest, circle.centre) < circle.radius;
}

// The parameter is the window size. Both layouts are built from it, so their coordinates can be
// compared directly.
class TouchLayoutOverHud : public ::testing::TestWithParam<glm::vec2> {};

TEST_P(TouchLayoutOverHud, NoControlCoversAReadoutOrAButtonOfTheHud) {
  testsupport::TestEngine t;
  platform::PhysicsWorld physics;
  // Data directory, physics and current level are all set before the scene opens, so that its
  // content is built with them in place.
  scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
  t.engine.AddSubsystem(physics);
  game::PrefsManager::setCurrentLevel(0);
  t.OpenGameScene(3);
  t.Tick(2);
  // Shown while the crosshair is on a pick-up.
  platform::GameObject* pickup = t.engine.FindPath("Canvas/HUD/PickupButton");
  ASSERT_NE(pickup, nullptr);
  pickup->SetActive(true);

  const glm::vec2 size = GetParam();
  const platform::TouchLayout touch(size);
  std::vector<platform::TouchLayout::Circle> controls{touch.stickRest()};
  for (const auto& button : touch.buttons()) controls.push_back(button.circle);
  int checked = 0;
  for (const platform::UiLayout::Element& element : platform::UiLayout(size).Collect()) {
    if (!UnderHud(*element.object) || !Shows(element)) continue;
    ++checked;
    for (const platform::TouchLayout::Circle& control : controls) {
      EXPECT_FALSE(Touches(control, element.rect))
          << element.object->name() << " at " << element.rect.min.x << "," << element.rect.min.y << " under the control at "
          << control.centre.x << "," << control.centre.y;
    }
  }
  // Guards against an empty pass: if the filters let nothing through, the loop above would succeed
  // without comparing anything.
  EXPECT_GT(checked, 10);
  // The physics world is declared after the engine and so destroyed before it; it has to be taken
  // out while it still exists.
  t.engine.RemoveSubsystem(physics);
}

INSTANTIATE_TEST_SUITE_P(Windows, TouchLayoutOverHud, ::testing::Values(glm::vec2(1280, 720), glm::vec2(720, 1280)));

}  // namespace
