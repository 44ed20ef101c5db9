// The motion effects on a panel: fade, slide, wobble and scale, and the
// component that runs actions when its object is shown or hidden.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/EnablerScript.h"
#include "shell/SimpleFade.h"
#include "shell/SimpleMove.h"
#include "shell/SimpleRotate.h"
#include "shell/SimpleScale.h"
#include "shell/multiRez.h"
#include "support/TestEngine.h"

namespace {

class MotionEffectsTest : public ::testing::Test {
 protected:
  // A hidden panel with a rectangle and an image, `setUp` adding the effect.
  void Open(const std::function<void(platform::GameObject&)>& setUp) {
    // setUp is copied into the builder because the build list keeps the builder after this
    // function returns.
    t.engine.SetBuildList({{"Scene", [this, setUp] {
                             panel = platform::GameObject::Create("Panel");
                             rect = &panel->AddComponent<platform::RectTransform>();
                             rect->anchoredPosition = {0.0F, 300.0F};
                             image = &panel->AddComponent<platform::Image>();
                             // The effect is added once the rectangle and image exist, so it can
                             // find them, and before the panel is hidden.
                             setUp(*panel);
                             panel->SetActive(false);
                           }}});
    t.engine.OpenScene(0);
    t.Tick();
  }

  testsupport::TestEngine t;
  platform::GameObject* panel = nullptr;
  platform::RectTransform* rect = nullptr;
  platform::Image* image = nullptr;
};

TEST_F(MotionEffectsTest, SimpleMoveWaitsThenSlidesAndJumpsBackWhenHiddenMidSlide) {
  Open([](platform::GameObject& object) {
    auto& move = object.AddComponent<game::SimpleMove>();
    move.finalPosition = {0.0F, 0.0F, 0.0F};
    move.time = 1.0F;
    move.easeType = 1;
  });
  panel->SetActive(true);
  t.Advance(0.9F);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 300.0F) << "it waits as long as the slide lasts";
  // The total is now 1.5 s: 1 s of waiting and half of the 1 s slide, so 300 should have dropped
  // to about 150. The tolerance of 10 allows for whole frames.
  t.Advance(0.6F);
  EXPECT_NEAR(rect->anchoredPosition.y, 150.0F, 10.0F);
  // Hiding must both restore the start position and drop the running slide. Otherwise the next
  // showing would start from about 150 or move during its wait.
  panel->SetActive(false);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 300.0F);
  panel->SetActive(true);
  t.Advance(0.9F);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 300.0F) << "the cut slide does not go on";
  // 0.9 s plus 1.2 s is 2.1 s, past the 2 s that wait and slide take together, so the panel has
  // arrived exactly.
  t.Advance(1.2F);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0.0F);
}

TEST_F(MotionEffectsTest, SimpleScaleAtItsDefaultsShrinksThePanelToNothingAtOnce) {
  Open([](platform::GameObject& object) { object.AddComponent<game::SimpleScale>(); });
  panel->SetActive(true);
  // No frame runs between showing and this check, so the default settings must take effect within
  // the call that shows the panel.
  EXPECT_EQ(panel->transform().localScale(), glm::vec3(0.0F));
}

TEST_F(MotionEffectsTest, SimpleScaleGrowsToItsFinalSizeOverItsTime) {
  Open([](platform::GameObject& object) {
    // The effect starts from whatever scale the object has: from 0.5 towards 1.0 in 0.5 s, it
    // should pass 0.75 after 0.25 s.
    object.transform().SetLocalScale(glm::vec3(0.5F));
    auto& scale = object.AddComponent<game::SimpleScale>();
    scale.finalSize = glm::vec3(1.0F);
    scale.time = 0.5F;
  });
  panel->SetActive(true);
  t.Advance(0.25F);
  EXPECT_NEAR(panel->transform().localScale().x, 0.75F, 0.03F);
  t.Advance(0.5F);
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0F);
}

TEST_F(MotionEffectsTest, SimpleFadeRunsTheImageAlphaFromItsStartToItsEnd) {
  Open([](platform::GameObject& object) {
    auto& fade = object.AddComponent<game::SimpleFade>();
    fade.time = 1.0F;
  });
  panel->SetActive(true);
  // The start alpha is written as soon as the panel is shown; a delay until the next frame would
  // let the image flash at its old alpha.
  EXPECT_FLOAT_EQ(image->color.a, 0.0F);
  t.Advance(0.5F);
  EXPECT_NEAR(image->color.a, 0.5F, 0.03F);
  t.Advance(1.0F);
  EXPECT_FLOAT_EQ(image->color.a, 1.0F);
}

TEST_F(MotionEffectsTest, SimpleRotateWobblesAboutTheUpAxisWithoutEnd) {
  Open([](platform::GameObject& object) {
    auto& rotate = object.AddComponent<game::SimpleRotate>();
    rotate.easeType = 1;
    rotate.time = 1.0F;
  });
  panel->SetActive(true);
  t.Advance(1.0F);
  // One leg of the wobble lasts 1 s and turns the panel 90 degrees; the second leg brings it back.
  EXPECT_NEAR(panel->transform().eulerAngles().y, 90.0F, 3.0F);
  t.Advance(1.0F);
  // The size of the whole rotation is compared because a y angle just below zero could read as
  // nearly 360. It is in radians, and 0.06 is about 3.4 degrees.
  EXPECT_NEAR(glm::angle(panel->transform().localRotation()), 0.0F, 0.06F) << "back where it started";
  t.Advance(20.0F);
  // After some twenty more legs there is still a single tween, so repeating must not add a new one
  // each time.
  EXPECT_EQ(panel->GetComponent<platform::Tweener>()->count(), 1U);
}

TEST_F(MotionEffectsTest, EnablerScriptRunsItsListsAndEmptyListsDoNothing) {
  std::vector<std::string> ran;
  Open([&ran](platform::GameObject& object) {
    // This first component keeps its empty lists, so showing and hiding the panel also runs the
    // case with nothing to do.
    object.AddComponent<game::EnablerScript>();
    auto& enabler = object.AddComponent<game::EnablerScript>();
    // The null entry must be skipped, since calling an empty std::function throws.
    enabler.onEnable = {[&ran] { ran.push_back("shown"); }, nullptr};
    enabler.onDisable = {[&ran] { ran.push_back("hidden"); }};
  });
  // The panel is active while it is being built and then hidden, which may already run the lists;
  // only what follows should count.
  ran.clear();
  panel->SetActive(true);
  panel->SetActive(false);
  EXPECT_EQ(ran, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(MotionEffectsTest, MultiRezKeepsTheScreenAwake) {
  Open([](platform::GameObject& object) { object.AddComponent<game::multiRez>(); });
  panel->SetActive(true);
  EXPECT_FALSE(t.device.screenSleepAllowed);
}

}  // namespace
