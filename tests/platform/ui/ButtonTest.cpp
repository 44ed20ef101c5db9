/*
 * Checks when a click on a button reaches its listeners and how those listeners are run. Menu
 * builds a live canvas, panel and button with one counting listener. The table cases change one
 * part of that tree and expect IsInteractable, Click and the count to agree; the rest cover
 * listeners that throw or add others, and a Ref to a destroyed button.
 */
#include "platform/ui/Button.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// Canvas (with a group) / Panel / Accept (the button).
struct Menu {
  // Members are initialised in this order: the engine comes before the objects, and each object
  // before its children and components.
  testsupport::TestEngine t;
  GameObject& canvas = *GameObject::Create("Canvas");
  CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
  GameObject& panel = *GameObject::Create("Panel", &canvas);
  GameObject& accept = *GameObject::Create("Accept", &panel);
  Button& button = accept.AddComponent<Button>();
  int clicks = 0;

  Menu() {
    // The listener holds this, so a Menu has to stay where it was built.
    button.AddListener([this] { ++clicks; });
  }
};

struct ClickCase {
  // Becomes part of the generated test's name, so it must be unique and made of letters, digits or
  // underscores.
  std::string name;
  std::function<void(Menu&)> arrange;
  bool reaches;
};

class ButtonClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ButtonClick, ReachesTheBindingsOnlyWhenEverythingSaysYes) {
  Menu m;
  GetParam().arrange(m);
  EXPECT_EQ(m.button.IsInteractable(), GetParam().reaches);
  EXPECT_EQ(m.button.Click(), GetParam().reaches);
  EXPECT_EQ(m.clicks, GetParam().reaches ? 1 : 0);
}

// A group blocks clicks from an ancestor or from the button's own object, and so does an inactive
// parent. Fading a group to alpha 0 blocks nothing.
INSTANTIATE_TEST_SUITE_P(
    States, ButtonClick,
    ::testing::Values(ClickCase{"Ready", [](Menu&) {}, true},
                      ClickCase{"NotInteractable", [](Menu& m) { m.button.interactable = false; }, false},
                      ClickCase{"Disabled", [](Menu& m) { m.button.SetEnabled(false); }, false},
                      ClickCase{"ObjectInactive", [](Menu& m) { m.accept.SetActive(false); }, false},
                      ClickCase{"ParentInactive", [](Menu& m) { m.panel.SetActive(false); }, false},
                      ClickCase{"GroupAboveSaysNo", [](Menu& m) { m.group.interactable = false; }, false},
                      ClickCase{"GroupOnTheButtonSaysNo",
                                [](Menu& m) { m.accept.AddComponent<CanvasGroup>().interactable = false; }, false},
                      ClickCase{"GroupFadedButInteractable", [](Menu& m) { m.group.alpha = 0.0F; }, true},
                      ClickCase{"ReEnabled",
                                [](Menu& m) {
                                  m.button.SetEnabled(false);
                                  m.button.SetEnabled(true);
                                },
                                true}),
    [](const ::testing::TestParamInfo<ClickCase>& named) { return named.param.name; });

TEST(Button, BindingsRunInOrderAndOneThatThrowsIsLoggedWithoutStoppingTheRest) {
  Menu m;
  std::vector<std::string> order;
  // Drops Menu's counting listener so that just the three below run.
  m.button.RemoveAllListeners();
  m.button.AddListener([&order] { order.emplace_back("first"); });
  m.button.AddListener([] { throw std::runtime_error("binding broke"); });
  m.button.AddListener([&order] { order.emplace_back("third"); });
  EXPECT_TRUE(m.button.Click());
  EXPECT_THAT(order, ElementsAre("first", "third"));
  EXPECT_TRUE(m.t.log.Contains("binding broke"));
}

TEST(Button, ABindingMayAddAnotherThatRunsFromTheNextClick) {
  Menu m;
  // The first click runs the counter and this listener, which adds one worth 10, so clicks is 1.
  // The second adds 1 and 10, giving 12; the listener added during it has to wait again.
  m.button.AddListener([&m] { m.button.AddListener([&m] { m.clicks += 10; }); });
  m.button.Click();
  EXPECT_EQ(m.clicks, 1);
  m.button.Click();
  EXPECT_EQ(m.clicks, 12);
}

TEST(Button, ARefToADestroyedButtonReadsEmptyAfterTheFrame) {
  Menu m;
  Ref<Button> ref = &m.button;
  Object::Destroy(&m.panel);
  // Destroy takes effect with the frame, not at the call, and takes the panel's children with it.
  // After the tick, the panel, accept and button references in m must not be used.
  EXPECT_TRUE(ref);
  m.t.Tick(1);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace platform
