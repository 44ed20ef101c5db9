/*
 * Plays short levels through LevelRig and checks what the manager decides: stars, wave changes,
 * win or loss, and the message shown. The usual course is to build the rig, call Start, cause
 * deaths or let time pass, and read the manager and the HUD. Kills act at once, while the clock
 * acts on whole seconds and some dialogs follow after a delay, so the place of each Advance
 * matters. The isGameOver and isLevelComplete flags are static and outlive a rig, so a new level
 * has to begin with both false.
 */
#include <gtest/gtest.h>

#include "levels/Level_managerss.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/PrefsManager.h"
#include "levels/LevelRig.h"

namespace {

using levelrig::LevelRig;
using levelrig::LevelShape;

// Enemies are counted for the current wave and friendlies for the whole level: 3 enemies from the
// first wave, but 1 + 2 = 3 friendlies from both.
TEST(Level_managerss, SetsUpTheStoredLevelWithItsFirstWaveAndTheStartDialog) {
  LevelRig rig(LevelShape{.waves = {{3, 1}, {4, 2}}});
  EXPECT_EQ(rig.manager->levelsStar, 3);
  EXPECT_EQ(rig.manager->wavesEnemy, 3);
  EXPECT_EQ(rig.manager->levelsFriendly, 3);
  EXPECT_EQ(rig.manager->levelsTime, 120);
  EXPECT_TRUE(rig.waveRoots[0]->activeSelf());
  EXPECT_FALSE(rig.waveRoots[1]->activeSelf());
  EXPECT_TRUE(rig.hud->levelsStartDialog->activeSelf());
  EXPECT_EQ(rig.Text(rig.hud->startLevelText),
            "Take Down All The Vorlak Monsters and shoot down the survilance camera monster!");
  EXPECT_FALSE(game::Level_managerss::isGameOver);
  EXPECT_FALSE(game::Level_managerss::isLevelComplete);
}

TEST(Level_managerss, TimeTrialClockLosesStarsAtItsThresholdsAndEndsInTimeOut) {
  LevelRig rig;
  rig.Start();
  EXPECT_EQ(rig.manager->levelsTime, 119);
  rig.t.Advance(29.0F);
  // A star is lost below a threshold, not on it: at 90 seconds left there are still three, at 89
  // two.
  EXPECT_EQ(rig.manager->levelsTime, 90);
  EXPECT_EQ(rig.manager->levelsStar, 3);
  rig.t.Advance(1.0F);
  EXPECT_EQ(rig.manager->levelsTime, 89);
  EXPECT_EQ(rig.manager->levelsStar, 2);
  rig.t.Advance(30.0F);
  EXPECT_EQ(rig.manager->levelsTime, 59);
  EXPECT_EQ(rig.manager->levelsStar, 1);
  rig.t.Advance(59.0F);
  EXPECT_EQ(rig.manager->levelsTime, 0);
  // Reaching 0 is not yet a loss; the tick after it is.
  EXPECT_FALSE(rig.hud->gameOverDialog->activeSelf());
  rig.t.Advance(1.0F);
  EXPECT_TRUE(rig.hud->gameOverDialog->activeSelf());
  EXPECT_EQ(rig.Text(rig.hud->gameOverMessage), "You Need To Be More Fast");
  EXPECT_TRUE(game::Level_managerss::isGameOver);
}

TEST(Level_managerss, FriendlyKilledAtOneStarInATimeTrialLosesAtTheNextTick) {
  LevelRig rig(LevelShape{.waves = {{3, 2}}});
  rig.Start();
  // Set by hand so that a single death brings the count to 0. The loss itself comes from the next
  // clock tick, not from the kill.
  rig.manager->levelsStar = 1;
  LevelRig::Kill(*rig.friendlies[0][0]);
  EXPECT_EQ(rig.manager->levelsStar, 0);
  EXPECT_EQ(rig.manager->levelsFriendly, 1);
  rig.t.Advance(1.0F);
  EXPECT_TRUE(rig.hud->gameOverDialog->activeSelf());
  EXPECT_EQ(rig.Text(rig.hud->gameOverMessage), "Try Not To Hit Freindly");
}

// Four deaths take three stars to -1, which does not end a free-time level. After 95 seconds, past
// the 90-second mark, the count reads 1, so the clock can raise it as well as lower it.
TEST(Level_managerss, FourFriendliesKilledInFreeTimeLeaveMinusOneStarAndTheLevelGoesOn) {
  LevelRig rig(LevelShape{.timeTrial = false, .timeFor3Star = 60, .timeFor2Star = 90, .waves = {{3, 4}}});
  rig.Start();
  for (auto* friendly : rig.friendlies[0]) LevelRig::Kill(*friendly);
  EXPECT_EQ(rig.manager->levelsStar, -1);
  EXPECT_EQ(rig.manager->levelsFriendly, 0);
  rig.t.Advance(95.0F);
  EXPECT_FALSE(rig.hud->gameOverDialog->activeSelf());
  EXPECT_EQ(rig.manager->levelsStar, 1);
}

TEST(Level_managerss, FriendlyDeathsBeyondTheDeclaredTotalCostNoStars) {
  LevelRig rig(LevelShape{.waves = {{3, 2}}});
  // With one friendly declared, the first death takes a star and brings the total to 0, and the
  // second changes neither.
  rig.manager->levelsFriendly = 1;
  LevelRig::Kill(*rig.friendlies[0][0]);
  LevelRig::Kill(*rig.friendlies[0][1]);
  EXPECT_EQ(rig.manager->levelsStar, 2);
  EXPECT_EQ(rig.manager->levelsFriendly, 0);
}

TEST(Level_managerss, TwoWavesOfThreeAndFourOpenTheSecondAtTheThirdKillAndDecideAtTheSeventh) {
  LevelRig rig(LevelShape{.waves = {{3, 0}, {4, 0}}});
  rig.Start();
  LevelRig::Kill(*rig.monsters[0][0]);
  LevelRig::Kill(*rig.monsters[0][1]);
  EXPECT_FALSE(rig.waveRoots[1]->activeSelf());
  LevelRig::Kill(*rig.monsters[0][2]);
  EXPECT_TRUE(rig.waveRoots[1]->activeSelf());
  // Opening the next wave leaves the earlier one active.
  EXPECT_TRUE(rig.waveRoots[0]->activeSelf());
  EXPECT_EQ(rig.manager->wavesEnemy, 4);
  EXPECT_EQ(rig.manager->levelsWave, 1);
  for (int i = 0; i < 3; ++i) LevelRig::Kill(*rig.monsters[1][static_cast<std::size_t>(i)]);
  EXPECT_FALSE(game::Level_managerss::isLevelComplete);
  LevelRig::Kill(*rig.monsters[1][3]);
  EXPECT_TRUE(game::Level_managerss::isLevelComplete);
  rig.t.Tick(1);
  // The HUD shows the wave index plus one. The index has moved past the second and last wave to 2,
  // hence "3".
  EXPECT_EQ(rig.Text(rig.hud->hudWaveText), "3");
}

TEST(Level_managerss, DeadMonstersLeaveTheirWavesList) {
  LevelRig rig(LevelShape{.waves = {{3, 0}}});
  auto* wave = rig.waveRoots[0]->GetComponent<game::WaveController>();
  ASSERT_EQ(wave->enemy.size(), 3U);
  LevelRig::Kill(*rig.monsters[0][1]);
  // The death itself takes the monster off the list, so the wave cannot pick it as a hunter later.
  EXPECT_EQ(wave->enemy.size(), 2U);
}

TEST(Level_managerss, HeadshotQuotaShortByTwoLosesWithTheCountAndSetsNoFlag) {
  LevelRig rig(LevelShape{.headShotCount = 5, .waves = {{2, 0}}});
  rig.Start();
  // Kill does not add headshots, so the count stays 3 and the message asks for 5 - 3 = 2. The
  // dialog is up right after the last kill.
  rig.manager->levelsHeadshot = 3;
  for (auto* monster : rig.monsters[0]) LevelRig::Kill(*monster);
  EXPECT_TRUE(rig.hud->gameOverDialog->activeSelf());
  EXPECT_EQ(rig.Text(rig.hud->gameOverMessage), "Take 2 Enemy With Headshot");
  EXPECT_FALSE(game::Level_managerss::isGameOver);
  EXPECT_FALSE(game::Level_managerss::isLevelComplete);
}

TEST(Level_managerss, DeathDuringTheWinDelayDoesNotTurnTheWinIntoALoss) {
  LevelRig rig(LevelShape{.waves = {{1, 0}}});
  rig.Start();
  LevelRig::Kill(*rig.monsters[0][0]);
  rig.t.Advance(1.0F);
  // The win was settled by the kill and its dialog is still to come. This death falls within that
  // wait and must neither set isGameOver nor replace the dialog.
  rig.player->ApplyDamage(500.0F);
  rig.t.Advance(1.0F);
  EXPECT_TRUE(rig.hud->levelCompleteDialog->activeSelf());
  EXPECT_FALSE(rig.hud->gameOverDialog->activeSelf());
  EXPECT_FALSE(game::Level_managerss::isGameOver);
}

TEST(Level_managerss, PlayerDeathShowsTheLossHalfASecondLater) {
  LevelRig rig;
  rig.Start();
  rig.player->ApplyDamage(500.0F);
  // The flag is set at the moment of death; only the dialog waits, being absent at 0.4 seconds and
  // present at 0.6.
  EXPECT_TRUE(game::Level_managerss::isGameOver);
  rig.t.Advance(0.4F);
  EXPECT_FALSE(rig.hud->gameOverDialog->activeSelf());
  rig.t.Advance(0.2F);
  EXPECT_TRUE(rig.hud->gameOverDialog->activeSelf());
  EXPECT_EQ(rig.Text(rig.hud->gameOverMessage), "Next Time Be Ready");
}

TEST(Level_managerss, ClearPlayerPrefsWipesTheStoreBeforeTheLevelIsRead) {
  // Level 2 would be valid in a list of three, so ending up at 0 can only come from the wipe. The
  // key is also still absent afterwards, so the manager does not write the level back.
  LevelRig rig(LevelShape{.levelCount = 3, .storedCurrentLevel = 2, .isClearPlayerPrefs = true});
  EXPECT_EQ(rig.manager->currentLevelIndex(), 0);
  EXPECT_FALSE(rig.t.prefs.HasKey("CurrentLevel"));
}

TEST(Level_managerss, StoredLevelOutsideTheListIsBroughtIntoRangeWithALogLine) {
  LevelRig rig(LevelShape{.levelCount = 2, .storedCurrentLevel = 7});
  EXPECT_EQ(rig.manager->currentLevelIndex(), 1);
  EXPECT_TRUE(rig.t.log.Contains("stored current level 7"));
  // The corrected index replaces the stored 7, so later readers of the store get a level that
  // exists.
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 1);
}

TEST(Level_managerss, DeathsAfterTheLastWaveDecideNothingAgain) {
  LevelRig rig(LevelShape{.waves = {{1, 0}}});
  rig.Start();
  LevelRig::Kill(*rig.monsters[0][0]);
  // Stands for a late death report after the level was decided: the wave index stays at 1 and no
  // loss appears.
  rig.manager->checkIsLevelComplete();
  EXPECT_EQ(rig.manager->levelsWave, 1);
  EXPECT_FALSE(rig.hud->gameOverDialog->activeSelf());
}

}  // namespace
