/*
 * Exercises a loading panel that turns the progress of a scene load into a bar fill and a
 * percentage text. CounterText is tested alone as a conversion that depends on the device's
 * decimal separator. The fixture then drives LoadLevel, by scene name or build index, through its
 * delay, the frames of progress and the change of scene. Bar and counter are each optional.
 */
#include "shell/Loading.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/TestEngine.h"

namespace {

TEST(LoadingCounterText, ShowsTheShortestTextCutToFourCharacters) {
  struct Case {
    float progress;
    const char* text;
  };
  // The digits are cut, not rounded: 0.2318 is 23.18 percent and its first four characters are
  // 23.1, where rounding would give 23.2. Whole percentages carry no decimals, so 0.9 gives 90 and
  // not 90.0.
  for (const Case& c : {Case{0.0F, "0 %"}, Case{0.2318F, "23.1 %"}, Case{0.9F, "90 %"}, Case{1.0F, "100 %"},
                        Case{0.1F, "10 %"}, Case{0.5F, "50 %"}, Case{0.123456F, "12.3 %"}, Case{0.005F, "0.5 %"}}) {
    EXPECT_EQ(game::Loading::CounterText(c.progress), c.text) << c.progress;
  }
}

TEST(LoadingCounterText, UsesTheDevicesDecimalSeparator) {
  testsupport::TestEngine t;
  t.device.decimalSeparator = ",";
  EXPECT_EQ(game::Loading::CounterText(0.2318F), "23,1 %");
  EXPECT_EQ(game::Loading::CounterText(0.9F), "90 %");
  t.device.decimalSeparator = "";
  EXPECT_EQ(game::Loading::CounterText(0.2318F), "23.1 %") << "a device that gives none writes a point";
}

class LoadingTest : public ::testing::Test {
 protected:
  // Scene 0 holds an inactive loading panel; scene 1 is where loads go.
  void Open(bool withBar, bool withCounter) {
    // The flags are captured by value because the builder runs later, when the scene opens. It
    // also fills bar and counter, so these stay empty when a test leaves the part out.
    t.engine.SetBuildList({
        {"Here",
         [this, withBar, withCounter] {
           platform::GameObject& panel = *platform::GameObject::Create("Panel");
           auto& loading = panel.AddComponent<game::Loading>();
           if (withBar) {
             bar = &platform::GameObject::Create("Bar", &panel)->AddComponent<platform::Image>();
             loading.loadingBar = bar;
           }
           if (withCounter) {
             counter = &platform::GameObject::Create("Counter", &panel)->AddComponent<platform::Text>();
             loading.LoadingCounter = counter;
           }
           panel.SetActive(false);
         }},
        {"There", {}},
    });
    t.engine.OpenScene(0);
    t.Tick();
  }
  platform::GameObject& panel() { return *t.engine.FindPath("Panel"); }
  game::Loading& loading() { return *panel().GetComponent<game::Loading>(); }

  testsupport::TestEngine t;
  platform::Ref<platform::Image> bar;
  platform::Ref<platform::Text> counter;
};

TEST_F(LoadingTest, APanelSwitchedOnWithoutALoadKeepsItsResetState) {
  Open(true, true);
  // These leftovers are written while the panel is off, so the zero fill and the "0 %" expected
  // below show that switching it on resets both.
  bar->SetFillAmount(0.7F);
  counter->text = "stale";
  panel().SetActive(true);
  t.Advance(2.0F);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0F);
  EXPECT_EQ(counter->text, "0 %");
  EXPECT_FALSE(t.log.Contains("comming"));
}

TEST_F(LoadingTest, LoadLevelShowsThePanelWaitsThenFollowsTheLoadToTheNewScene) {
  Open(true, true);
  loading().LoadLevel("There", 1.0F);
  EXPECT_TRUE(panel().activeInHierarchy());
  t.Advance(0.9F);
  EXPECT_EQ(loading().a, nullptr) << "the load starts only after the delay";
  // 0.9 s plus 0.2 s is 1.1 s, just past the 1.0 s delay, so the operation must exist by now.
  t.Advance(0.2F);
  ASSERT_NE(loading().a, nullptr);
  float last = 0.0F;
  int frames = 0;
  // The cap of 60 frames keeps a stuck load from hanging the test; the scene check after the loop
  // then fails instead.
  while (t.engine.activeScene().name() == "Here" && frames++ < 60) {
    t.Tick();
    // The tick that changes scenes destroys the panel and its bar, which empties this Ref. It has
    // to be tested before the fill is read again.
    if (!bar) break;
    EXPECT_GE(bar->fillAmount(), last);
    last = bar->fillAmount();
    EXPECT_EQ(counter->text, game::Loading::CounterText(last));
  }
  EXPECT_EQ(t.engine.activeScene().name(), "There");
  EXPECT_GT(last, 0.5F);
  EXPECT_GE(t.log.Count("comming"), 5U);
}

TEST_F(LoadingTest, ABuildIndexLoadsToo) {
  Open(false, true);
  loading().LoadLevel(1, 0.0F);
  t.Advance(0.5F);
  EXPECT_EQ(t.engine.activeScene().name(), "There");
}

TEST_F(LoadingTest, AMissingBarOrCounterIsSkippedAndTheOtherStillUpdates) {
  Open(false, true);
  loading().LoadLevel("There", 0.0F);
  t.Tick(4);
  EXPECT_NE(counter->text, "0 %");

  // In this second engine the panel is active from the start and the bar is a root object, so
  // FindPath reaches it by its bare name.
  testsupport::TestEngine other;
  other.engine.SetBuildList({{"Here",
                              [] {
                                auto& l = platform::GameObject::Create("Panel")->AddComponent<game::Loading>();
                                l.loadingBar = &platform::GameObject::Create("Bar")->AddComponent<platform::Image>();
                              }},
                             {"There", {}}});
  other.engine.OpenScene(0);
  other.Tick();
  other.engine.FindPath("Panel")->GetComponent<game::Loading>()->LoadLevel("There", 0.0F);
  other.Tick(4);
  EXPECT_GT(other.engine.FindPath("Bar")->GetComponent<platform::Image>()->fillAmount(), 0.0F);
}

TEST_F(LoadingTest, TheObjectDestroysItselfWhenItSeesTheLoadDone) {
  Open(false, true);
  // A persistent panel outlives the load, so it sees the operation finish.
  platform::GameObject& persistent = panel();
  // Without this the scene change itself would destroy the panel, and the empty Ref below would
  // prove nothing about the panel removing itself.
  platform::Object::DontDestroyOnLoad(&persistent);
  // A Ref notices when its object is destroyed; the plain reference above must not be used once
  // the load is done.
  platform::Ref<platform::GameObject> kept(&persistent);
  loading().LoadLevel("There", 0.0F);
  t.Advance(1.0F);
  EXPECT_EQ(t.engine.activeScene().name(), "There");
  EXPECT_FALSE(kept);
  EXPECT_EQ(counter.get(), nullptr);
}

}  // namespace
