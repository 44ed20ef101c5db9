/*
 * Checks the in-level HUD and what it does with a level's result: rewards and best times,
 * continues after a loss, pausing, moving to the next level, and the readouts refreshed as frames
 * pass. Tests shape a level with LevelShape, set the manager's stars or clock directly to skip
 * long play, then end the level with Win or GameOver. The HUD, the level manager and the stored
 * preferences share the outcome, so many tests compare all three. Game time moves only through
 * Tick and Advance, which makes the delays exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "levels/LevelRig.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/Preferences.h"
#include "progress/PrefsManager.h"
#include "progress/StoredKeys.h"
#include "support/CrashingStore.h"
#include "support/LifecycleRecorder.h"

namespace {

using levelrig::LevelRig;
using levelrig::LevelShape;

// Wins the rig's level: every monster of every wave dies, then the delay passes.
void Win(LevelRig& rig) {
  for (auto& wave : rig.monsters) {
    for (auto* monster : wave) LevelRig::Kill(*monster);
  }
  // Whether this really is a win is decided by the level: with a headshot quota unmet, the same
  // kills end in a game over. The wait does not count towards the time used, so a time-trial clock
  // left at 80 stores exactly 40.
  rig.t.Advance(1.6F);
}

TEST(GamePenals_controler, WinPaysStarsHeadshotsAndSavedFriendlies) {
  // A wave is written as {monsters, friendlies}, so this level has two monsters to kill and three
  // friendlies who survive.
  LevelRig rig(LevelShape{.cashFor1Star = 500, .waves = {{2, 3}}});
  game::PrefsManager::setTotalCash(10000);
  rig.Start();
  rig.manager->levelsStar = 2;
  rig.manager->levelsHeadshot = 7;
  Win(rig);
  EXPECT_TRUE(rig.hud->levelCompleteDialog->activeSelf());
  EXPECT_EQ(rig.Text(rig.hud->CashText), "1850");
  EXPECT_EQ(rig.Text(rig.hud->headshotText), "7");
  // The 1850 shown in the dialog is added to the 10000 already held.
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 11850);
  EXPECT_EQ(game::PrefsManager::getLevelCompleteStatus(0), "Completed");
  EXPECT_EQ(game::PrefsManager::getLevelsStars(0), 2);
  // The next level stays locked until the player asks for it.
  EXPECT_NE(game::PrefsManager::getCurrentLevelStatus(1), "Unlocked");
}

// However far a win's saves got before a crash, the next start finds its cash
// with the level completed and its stars, or none of them: a replay never pays twice.
TEST(GamePenals_controler, ACrashDuringAWinKeepsItsCashCompletionAndStarsTogether) {
  for (int saves = 0; saves <= 4; ++saves) {
    // A fresh rig per round, because a win changes the stored values that the next round has to
    // find untouched.
    LevelRig rig(LevelShape{.cashFor1Star = 500, .waves = {{1, 0}}});
    game::PrefsManager::setTotalCash(10000);
    rig.Start();
    // Swapped in after Start, so the saves counted are those made from the win onwards.
    testsupport::CrashingStore crashing(rig.t.prefs, saves);
    platform::PlayerPrefs::Use(&crashing);
    Win(rig);
    platform::PlayerPrefs::Use(&rig.t.prefs);
    const platform::MemoryPreferenceStore& saved = crashing.saved();
    const bool paid = saved.GetInt(game::StoredKeys::TotalCash) > 10000;
    const bool completed = saved.GetString(game::StoredKeys::LevelCompleteStatus(0)) == "Completed";
    const bool starred = saved.GetInt(game::StoredKeys::LevelStars(0)) > 0;
    const bool timed = saved.GetInt(game::StoredKeys::LevelBestTime(0)) > 0;
    // The four flags must agree, either all true or all false. Cash without completion, for
    // instance, would let the player replay the level and be paid again.
    EXPECT_TRUE(paid == completed && completed == starred && starred == timed)
        << saves << " save(s) before the crash: paid " << paid << ", completed " << completed << ", stars "
        << starred << ", best time " << timed;
  }
}

TEST(GamePenals_controler, FreeTimeWinAfterFourFriendlyDeathsPaysNothingForStarsAndTakesNoCash) {
  LevelRig rig(LevelShape{.timeTrial = false, .timeFor3Star = 100, .timeFor2Star = 200, .cashFor1Star = 500,
                          .waves = {{1, 4}}});
  game::PrefsManager::setTotalCash(3000);
  rig.Start();
  // Four deaths take the three stars to -1. The win must treat that as zero, or a negative star
  // count would be stored and would cost the player cash.
  for (auto* friendly : rig.friendlies[0]) LevelRig::Kill(*friendly);
  ASSERT_EQ(rig.manager->levelsStar, -1);
  Win(rig);
  EXPECT_EQ(rig.Text(rig.hud->CashText), "0");
  EXPECT_EQ(game::PrefsManager::getTotalCash(), 3000);
  EXPECT_EQ(game::PrefsManager::getLevelsStars(0), 0);
  for (const auto& star : rig.hud->hudLevelStar) EXPECT_FALSE(star->activeSelf());
}

TEST(GamePenals_controler, ContinueRestartsTheTimeTrialClockAndCountsTheTimeUsedBefore) {
  LevelRig rig;
  rig.Start();
  // Of the limit of 120, 40 is left, so 80 seconds count as used.
  rig.manager->levelsTime = 40;
  rig.hud->GameOver("You Need To Be More Fast");
  // The HUD is told of the loss directly, so the manager's static flag is set by hand to match.
  game::Level_managerss::isGameOver = true;
  rig.t.Advance(1.1F);
  EXPECT_EQ(platform::Time::timeScale(), 0.0F);
  rig.hud->OnCLickWatchVideo();
  rig.hud->OnVideoComplete();
  EXPECT_EQ(rig.hud->timeUsedBeforeVideo, 80);
  EXPECT_EQ(rig.manager->levelsTime, 119);
  EXPECT_FALSE(rig.hud->gameOverDialog->activeSelf());
  EXPECT_FALSE(game::Level_managerss::isGameOver);
  // The continue brings the game back to normal speed.
  EXPECT_EQ(platform::Time::timeScale(), 1.0F);
  // 50 seconds used on the restarted clock, which with the earlier 80 make the 130 shown.
  rig.manager->levelsTime = 70;
  Win(rig);
  EXPECT_EQ(rig.Text(rig.hud->usedTimeText), "130 sec");
}

// Limit 120: 80 seconds used before the first continue, 20 before the second, 50 after it.
TEST(GamePenals_controler, EveryContinueAddsTheTimeUsedBeforeItToTheWinsTime) {
  LevelRig rig;
  rig.Start();
  rig.manager->levelsTime = 40;
  rig.hud->OnVideoComplete();
  rig.manager->levelsTime = 100;
  rig.hud->OnVideoComplete();
  EXPECT_EQ(rig.hud->timeUsedBeforeVideo, 100);
  rig.manager->levelsTime = 70;
  Win(rig);
  EXPECT_EQ(rig.Text(rig.hud->usedTimeText), "150 sec");
  // The stored time may exceed the limit of 120, because each continue starts a new clock while
  // the used time keeps adding up: 80, 20 and 50.
  EXPECT_EQ(game::PrefsManager::getLevelBestTime(0), 150);
}

TEST(GamePenals_controler, ContinueRestoresAtLeastOneStarAndRunsOneClockOnly) {
  LevelRig rig;
  rig.Start();
  // Having no stars left is a loss in itself, without the clock running out.
  rig.manager->levelsStar = 0;
  rig.t.Advance(1.0F);
  EXPECT_TRUE(rig.hud->gameOverDialog->activeSelf());
  rig.hud->OnVideoComplete();
  EXPECT_EQ(rig.manager->levelsStar, 1);
  const int after = rig.manager->levelsTime;
  rig.t.Advance(3.0F);
  // Three seconds must take exactly three off the clock. If the countdown from before the loss
  // were still running next to the new one, more would go.
  EXPECT_EQ(rig.manager->levelsTime, after - 3);
}

// Continue after each kind of loss: the level can still be played to a win.
TEST(GamePenals_controler, ContinueAfterADeathGivesThePlayerFullHitPointsBack) {
  LevelRig rig;
  rig.Start();
  // More than the player's 100 hit points, so a single hit kills.
  rig.player->ApplyDamage(150.0F, nullptr, false);
  rig.t.Advance(0.6F);
  ASSERT_EQ(rig.Text(rig.hud->gameOverMessage), "Next Time Be Ready");
  EXPECT_TRUE(rig.hud->continueButton->activeSelf());
  rig.hud->OnVideoComplete();
  EXPECT_FLOAT_EQ(rig.player->hitPoints, 100.0F);
  EXPECT_FALSE(rig.player->dead());
  Win(rig);
  EXPECT_TRUE(rig.hud->levelCompleteDialog->activeSelf());
}

TEST(GamePenals_controler, AHeadshotQuotaLossOffersNoContinue) {
  LevelRig rig(LevelShape{.headShotCount = 2, .waves = {{1, 0}}});
  rig.Start();
  // The only monster dies without a headshot. Nobody is left to shoot, so a continue could not
  // meet the quota of two.
  Win(rig);
  ASSERT_EQ(rig.Text(rig.hud->gameOverMessage), "Take 2 Enemy With Headshot");
  EXPECT_FALSE(rig.hud->continueButton->activeSelf());
  rig.hud->OnVideoComplete();
  EXPECT_TRUE(rig.hud->gameOverDialog->activeSelf()) << "a continue pressed anyway changes nothing";
  // A later loss that a continue can mend offers it again.
  rig.hud->GameOver("You Need To Be More Fast");
  EXPECT_TRUE(rig.hud->continueButton->activeSelf());
}

TEST(GamePenals_controler, AStarLostOnceIsNotLostAgainOnTheRestartedClock) {
  LevelRig rig;  // limit 120, stars drop at 90 and 60
  rig.Start();
  rig.t.Advance(121.0F);
  ASSERT_EQ(rig.Text(rig.hud->gameOverMessage), "You Need To Be More Fast");
  ASSERT_EQ(rig.manager->levelsStar, 1);
  rig.hud->OnVideoComplete();
  // The new clock falls from 119 to about 49 and passes both 90 and 60 again. Charging those stars
  // a second time would take the count from 1 to -1 and lose the level.
  rig.t.Advance(70.0F);
  EXPECT_EQ(rig.manager->levelsStar, 1);
  EXPECT_FALSE(rig.hud->gameOverDialog->activeSelf());
  EXPECT_NE(rig.Text(rig.hud->gameOverMessage), "Try Not To Hit Freindly");
  Win(rig);
  EXPECT_TRUE(rig.hud->levelCompleteDialog->activeSelf());
  EXPECT_EQ(game::PrefsManager::getLevelsStars(0), 1);
}

TEST(GamePenals_controler, TheStoredBestTimeAfterAContinueIsTheWholeTimeUsed) {
  LevelRig rig;
  rig.Start();
  rig.manager->levelsTime = 40;
  rig.hud->GameOver("You Need To Be More Fast");
  rig.hud->OnVideoComplete();
  rig.manager->levelsTime = 70;
  Win(rig);
  EXPECT_EQ(rig.Text(rig.hud->usedTimeText), "130 sec");
  // 80 seconds before the continue and 50 after it. Storing the last clock alone would record a 50
  // that the player never achieved.
  EXPECT_EQ(game::PrefsManager::getLevelBestTime(0), 130);
}

TEST(GamePenals_controler, EveryFrameShowsWaveEnemiesHeadshotsOwedTimeAmmoAndStars) {
  LevelRig rig(LevelShape{.headShotCount = 2, .waves = {{3, 0}}});
  rig.Start();
  rig.t.Tick(1);
  EXPECT_EQ(rig.Text(rig.hud->hudWaveText), "1");
  EXPECT_EQ(rig.Text(rig.hud->hudEnemyText), "3");
  EXPECT_EQ(rig.Text(rig.hud->hudHeadshotText), "2");
  EXPECT_EQ(rig.Text(rig.hud->hudTimeText), "119");
  EXPECT_EQ(rig.Text(rig.hud->ammoText), "7/30");
  // Three more than the quota of 2. The readout shows headshots still owed and stops at 0 instead
  // of showing -3.
  rig.manager->levelsHeadshot = 5;
  rig.player->hitPoints = 40.0F;
  rig.t.Tick(1);
  EXPECT_EQ(rig.Text(rig.hud->hudHeadshotText), "0");
  EXPECT_FLOAT_EQ(rig.hud->playerHealth->fillAmount(), 0.4F);
}

TEST(GamePenals_controler, StarIconsFollowTheStarCount) {
  struct Case {
    int stars;
    int lit;
  };
  // Three icons exist, so counts outside 0 to 3 are clamped: -1 lights none and 5 lights three.
  for (const Case c : {Case{3, 3}, Case{2, 2}, Case{0, 0}, Case{-1, 0}, Case{5, 3}}) {
    LevelRig rig;
    rig.manager->levelsStar = c.stars;
    rig.t.Tick(1);
    int lit = 0;
    for (const auto& star : rig.hud->hudLevelStar) lit += star->activeSelf() ? 1 : 0;
    EXPECT_EQ(lit, c.lit) << "stars " << c.stars;
  }
}

TEST(GamePenals_controler, AStarThatStaysLitIsNotSwitchedOffAndOnEachFrame) {
  // Made before the rig: its recorders still write to it as the rig's engine closes.
  testsupport::Journal journal;
  LevelRig rig;
  rig.manager->levelsStar = 2;
  rig.hud->hudLevelStar[0]->AddComponent<testsupport::LifecycleRecorder>(journal, "Lit");
  rig.hud->hudLevelStar[2]->AddComponent<testsupport::LifecycleRecorder>(journal, "Dark");
  rig.t.Tick(1);
  // The first tick may switch icons to match the count of two. Clearing afterwards leaves just the
  // three steady frames in the journal.
  journal.clear();
  rig.t.Tick(3);
  for (const std::string& entry : journal) {
    EXPECT_NE(entry, "Lit.OnDisable");
    EXPECT_NE(entry, "Lit.OnEnable");
    // rfind with position 0 tests for a prefix: the unlit star may record nothing at all.
    EXPECT_EQ(entry.rfind("Dark.", 0), std::string::npos) << entry;
  }
  // One update per frame proves that the recorder was running, so the missing enable and disable
  // entries mean something.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Lit.Update"), 3);

  rig.manager->levelsStar = 1;
  rig.t.Tick(1);
  EXPECT_TRUE(rig.hud->hudLevelStar[0]->activeSelf());
  EXPECT_FALSE(rig.hud->hudLevelStar[1]->activeSelf());
  EXPECT_FALSE(rig.hud->hudLevelStar[2]->activeSelf());
}

TEST(GamePenals_controler, PauseFreezesTheGameOneSecondLater) {
  LevelRig rig;
  rig.Start();
  rig.hud->OnCLickPause();
  EXPECT_TRUE(rig.hud->pauseDialog->activeSelf());
  // The dialog is up at once, but the freeze comes a second later: 0.9 is still before it, and the
  // next 0.2 passes it.
  rig.t.Advance(0.9F);
  EXPECT_EQ(platform::Time::timeScale(), 1.0F);
  rig.t.Advance(0.2F);
  EXPECT_EQ(platform::Time::timeScale(), 0.0F);
  rig.hud->OnCLickUnPause();
  EXPECT_EQ(platform::Time::timeScale(), 1.0F);
  EXPECT_FALSE(rig.hud->pauseDialog->activeSelf());
}

TEST(GamePenals_controler, UnpausingWithinASecondLeavesTheGameRunning) {
  LevelRig rig;
  rig.Start();
  rig.hud->OnCLickPause();
  rig.t.Advance(0.5F);
  rig.hud->OnCLickUnPause();
  // Reaches 1.5 seconds after the pause. A freeze still pending from it would have struck at 1
  // second and left the game stuck with no dialog open.
  rig.t.Advance(1.0F);
  EXPECT_EQ(platform::Time::timeScale(), 1.0F);
}

TEST(GamePenals_controler, BestTimeIsTheTimeUsedStoredWhenNoneOrShorter) {
  struct Case {
    bool timeTrial;
    int stored;  // 0: none
    int clock;
    int expected;
  };
  // A time trial's time is what it used of its limit of 120: clock 80 is 40 seconds.
  const Case cases[] = {
      {true, 0, 80, 40}, {true, 60, 80, 40}, {true, 30, 80, 30},
      {false, 0, 45, 45}, {false, 60, 45, 45}, {false, 30, 45, 30},
  };
  for (const Case& c : cases) {
    LevelRig rig(LevelShape{.timeTrial = c.timeTrial, .timeFor3Star = c.timeTrial ? 90 : 100,
                            .timeFor2Star = c.timeTrial ? 60 : 200});
    // Skipped for 0, so those cases start with no stored time and the first win has to record one.
    if (c.stored > 0) game::PrefsManager::setLevelBestTime(0, c.stored);
    rig.Start();
    rig.manager->levelsTime = c.clock;
    Win(rig);
    // A used time of 40 replaces a stored 60 but not a stored 30. In free time the clock counts
    // up, so 45 is itself the time used.
    EXPECT_EQ(game::PrefsManager::getLevelBestTime(0), c.expected)
        << (c.timeTrial ? "time trial" : "free time") << " stored " << c.stored << " clock " << c.clock;
  }
}

TEST(GamePenals_controler, NextLevelUnlocksAndRaisesTheCurrentLevel) {
  LevelRig rig(LevelShape{.levelCount = 3});
  Win(rig);
  EXPECT_TRUE(rig.hud->nextLevelButton->activeSelf());
  // Read after the win and compared as a difference, so the test does not depend on the value it
  // starts from.
  const int unlockBefore = game::Preferences::Instance().UnlockLevel();
  rig.hud->OnCLickNextLevel();
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 1);
  EXPECT_EQ(game::PrefsManager::getCurrentLevelStatus(1), "Unlocked");
  EXPECT_EQ(game::Preferences::Instance().UnlockLevel(), unlockBefore + 1);
  EXPECT_TRUE(rig.hud->loading->activeSelf());
  EXPECT_EQ(platform::Time::timeScale(), 1.0F);
}

TEST(GamePenals_controler, LastLevelWinOffersNoNextLevelAndNextReplaysIt) {
  // Levels are counted from zero, so stored level 1 is the last of two. Next then keeps the
  // current level at 1 and must not unlock a level 2 that does not exist.
  LevelRig rig(LevelShape{.levelCount = 2, .storedCurrentLevel = 1});
  Win(rig);
  EXPECT_FALSE(rig.hud->nextLevelButton->activeSelf());
  rig.hud->OnCLickNextLevel();
  EXPECT_EQ(game::PrefsManager::getCurrentLevel(), 1);
  EXPECT_NE(game::PrefsManager::getCurrentLevelStatus(2), "Unlocked");
}

TEST(GamePenals_controler, CharacterHealthBarShowsAndEmpties) {
  LevelRig rig(LevelShape{.waves = {{2, 0}}});
  // Bars follow the order of the monsters in the wave, so index 1 belongs to the second monster,
  // which is hurt below.
  platform::GameObject* bar = rig.hud->EnemyHeathBar[1].get();
  EXPECT_TRUE(bar->activeSelf());
  auto* fill = bar->transform().GetChild(1)->gameObject().GetComponent<platform::Image>();
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0F);
  // 25 of 100 hit points leave the bar at 0.75. After the kill it stays visible, but empty.
  rig.monsters[0][1]->ApplyDamage(25.0F, {}, {}, nullptr, true, false);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75F);
  LevelRig::Kill(*rig.monsters[0][1]);
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0F);
}

}  // namespace

namespace {

TEST(LevelPlayerHooks, PickUpButtonFollowsTheHandReticle) {
  levelrig::LevelRig rig;
  rig.t.Tick(1);
  EXPECT_FALSE(rig.hud->pickupButton->activeSelf());
  rig.player->SetReticle(rig.player->pickupReticle);
  EXPECT_TRUE(rig.hud->pickupButton->activeSelf());
  // Hiding the crosshair takes the button away but leaves the chosen reticle alone, so showing it
  // again brings the button back with no new SetReticle call.
  rig.player->ShowCrosshair(false);
  EXPECT_FALSE(rig.hud->pickupButton->activeSelf());
  rig.player->ShowCrosshair(true);
  EXPECT_TRUE(rig.hud->pickupButton->activeSelf());
  rig.player->SetReticle(rig.player->aimingReticle);
  EXPECT_FALSE(rig.hud->pickupButton->activeSelf());
}

}  // namespace
