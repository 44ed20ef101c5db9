/*
 * Checks the two components that wait and then load another scene. Each test puts the component
 * alone into a small build list, lets time run to just before the delay and then just past it, and
 * compares the active scene.
 */
#include "shell/LoadLevel.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "shell/Loadingscreen_maanger.h"
#include "support/TestEngine.h"

namespace {

// Build list shaped like the game's: the component under test sits in scene 2.
template <typename Component>
void OpenWith(testsupport::TestEngine& t, void (*configure)(Component&) = nullptr) {
  // Positions matter as well as names: the menu is at index 1 and the game at index 3, as in the
  // real list, so loads by either land correctly.
  t.engine.SetBuildList({{"Startup", {}},
                         {"Main Menu", {}},
                         {"Here",
                          [configure] {
                            auto& c = platform::GameObject::Create("Logic")->AddComponent<Component>();
                            if (configure != nullptr) configure(c);
                          }},
                         {"Gamesscene", {}}});
  t.engine.OpenScene(2);
}

TEST(LoadLevel, RestoresNormalSpeedAndOpensTheMenuAfterItsDelay) {
  testsupport::TestEngine t;
  platform::Time::SetTimeScale(0.0F);
  // The delay is set while the scene is being built, before the first frame starts the timer.
  OpenWith<game::LoadLevel>(t, [](game::LoadLevel& l) { l.Delay = 1.5F; });
  t.Tick();
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0F);
  EXPECT_TRUE(t.engine.FindPath("Logic")->GetComponent<game::LoadLevel>()->IsInvoking("nextLevel"));
  // 1.45 seconds and then 0.1 more bracket the delay of 1.5 closely from both sides.
  t.Advance(1.45F);
  EXPECT_EQ(t.engine.activeScene().name(), "Here");
  t.Advance(0.1F);
  EXPECT_EQ(t.engine.activeScene().name(), "Main Menu");
}

TEST(LoadLevel, DefaultDelayIsThreeSeconds) {
  testsupport::TestEngine t;
  OpenWith<game::LoadLevel>(t);
  // No delay is configured here, so the change between 2.95 and 3.05 seconds pins the default.
  t.Advance(2.95F);
  EXPECT_EQ(t.engine.activeScene().name(), "Here");
  t.Advance(0.1F);
  EXPECT_EQ(t.engine.activeScene().name(), "Main Menu");
}

TEST(Loadingscreen_maanger, OpensTheGameTwoSecondsAfterItsSceneStarts) {
  testsupport::TestEngine t;
  OpenWith<game::Loadingscreen_maanger>(t);
  t.Advance(1.95F);
  EXPECT_EQ(t.engine.activeScene().name(), "Here");
  t.Advance(0.1F);
  EXPECT_EQ(t.engine.activeScene().name(), "Gamesscene");
}

}  // namespace
