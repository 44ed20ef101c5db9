/*
 * Both kinds of level are driven through their common base to show that each answers from its own
 * timing fields, and a fresh level is checked for its default rewards.
 */
#include <gtest/gtest.h>

#include "levels/LevelFreeTime.h"
#include "levels/LevelTimeTrial.h"
#include "platform/core/GameObject.h"
#include "support/TestEngine.h"

namespace {

struct Levels {
  // Declared first so that the engine exists before the two objects are created in it and outlives
  // them.
  testsupport::TestEngine t;
  game::LevelTimeTrial& trial = platform::GameObject::Create("Trial")->AddComponent<game::LevelTimeTrial>();
  game::LevelFreeTime& free = platform::GameObject::Create("Free")->AddComponent<game::LevelFreeTime>();
};

TEST(Level, KindsYieldTheirOwnTimingWhateverIsSetThroughTheProperties) {
  Levels l;
  l.trial.levelsTime = 120;
  l.trial.timeFor3Star = 90;
  l.trial.timeFor2Star = 60;
  l.free.timeFor3Star = 45;
  l.free.timeFor2Star = 100;
  game::Level& trial = l.trial;
  game::Level& free = l.free;
  // The values written here differ from those stored above, 90 against 120 for instance, so a
  // setter that took effect would show up below.
  trial.levelTime(90);
  free.levelTime(90);
  trial.mode(game::LevelMode::FreeTime);
  free.time3Star(7);
  EXPECT_EQ(trial.levelTime(), 120);
  EXPECT_EQ(free.levelTime(), 0);
  EXPECT_EQ(trial.mode(), game::LevelMode::TimeTrial);
  EXPECT_EQ(free.mode(), game::LevelMode::FreeTime);
  EXPECT_EQ(trial.time3Star(), 90);
  EXPECT_EQ(trial.time2Star(), 60);
  EXPECT_EQ(free.time3Star(), 45);
  EXPECT_EQ(free.time2Star(), 100);
}

TEST(Level, NewLevelsCarryTheDefaultRewards) {
  Levels l;
  EXPECT_EQ(l.trial.rewardFor1HeadShot, 100);
  EXPECT_EQ(l.trial.rewardFor1SavedFriendly, 50);
  EXPECT_EQ(l.trial.cashFor1Star, 0);
  EXPECT_EQ(l.trial.headShotCount, 0);
}

}  // namespace
