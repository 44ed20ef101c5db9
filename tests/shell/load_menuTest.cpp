/*
 * Checks a start-up component that shows a privacy panel or goes on to the menu, depending on the
 * stored integer firsttime. Open loads the scene but runs no frame, so each test ticks once for
 * the component to start. Any stored value has to be in place before that. Advance and Tick then
 * move the clock, and the active scene's name tells whether the delayed load has happened.
 */
#include "shell/load_menu.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/TestEngine.h"

namespace {

// A start-up scene of just the component and its panel, and a menu to land on.
class LoadMenuTest : public ::testing::Test {
 protected:
  void Open() {
    t.engine.SetBuildList({
        {"Startup",
         [this] {
           panel = platform::GameObject::Create("PrivacyPanel");
           platform::GameObject::Create("Logic")->AddComponent<game::load_menu>().PrivacyPanel = panel;
         }},
        {"Main Menu", {}},
    });
    t.engine.OpenScene(0);
  }
  // Looks the component up in the open scene on each call, so it works only once Open has built
  // Logic.
  game::load_menu& loader() { return *t.engine.FindPath("Logic")->GetComponent<game::load_menu>(); }
  const std::string& scene() { return t.engine.activeScene().name(); }

  testsupport::TestEngine t;
  platform::Ref<platform::GameObject> panel;
};

TEST_F(LoadMenuTest, FirstStartShowsThePanelAndStoresFirsttimeBeforeAnyAnswer) {
  Open();
  t.Tick();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(t.prefs.GetInt("firsttime"), 1);
  // Far beyond the five-second delay, so a timer started without consent would have changed the
  // scene by now.
  t.Advance(30.0F);
  EXPECT_EQ(scene(), "Startup") << "nothing happens until the player accepts";
}

TEST_F(LoadMenuTest, AcceptingHidesThePanelAndOpensTheMenuFiveSecondsLater) {
  Open();
  t.Tick();
  loader().loadMe();
  EXPECT_FALSE(panel->activeSelf());
  // Stops 0.05 s short of the delay. The four frames after the check have to cover that rest, so
  // they must last about 12.5 ms or more each.
  t.Advance(4.95F);
  EXPECT_EQ(scene(), "Startup");
  t.Tick(4);
  EXPECT_EQ(scene(), "Main Menu");
}

TEST_F(LoadMenuTest, LaterStartSkipsThePanelAndOpensTheMenuFiveSecondsAfterTheSceneStarts) {
  t.prefs.SetInt("firsttime", 1);
  Open();
  t.Tick();
  EXPECT_FALSE(panel->activeSelf());
  t.Advance(4.95F);
  EXPECT_EQ(scene(), "Startup");
  t.Tick(4);
  EXPECT_EQ(scene(), "Main Menu");
}

// The value comes from a file the player can edit: anything but 1 is a first start.
TEST_F(LoadMenuTest, AnyOtherStoredValueCountsAsAFirstStart) {
  // The unary plus turns each lambda into a plain function pointer, which gives the list one
  // element type to deduce. The last entry stores the text "1", so the type of the value matters
  // as well as its content.
  for (auto store : {+[](platform::PreferenceStore& p) { p.SetInt("firsttime", 7); },
                     +[](platform::PreferenceStore& p) { p.SetInt("firsttime", -2147483647 - 1); },
                     +[](platform::PreferenceStore& p) { p.SetString("firsttime", "1"); }}) {
    // A new engine for each round, so the 1 that one round stores cannot make the next a later
    // start.
    testsupport::TestEngine fresh;
    store(fresh.prefs);
    platform::Ref<platform::GameObject> shown;
    fresh.engine.SetBuildList({{"Startup", [&shown] {
                                  shown = platform::GameObject::Create("PrivacyPanel");
                                  platform::GameObject::Create("Logic")->AddComponent<game::load_menu>().PrivacyPanel =
                                      shown;
                                }}});
    fresh.engine.OpenScene(0);
    fresh.Tick();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(fresh.prefs.GetInt("firsttime"), 1);
  }
}

}  // namespace
