/*
 * Covers when a character hides from the player, when it comes out again, and when the wave sends
 * one to hunt. Hiding is started directly, by damage to the character, or by its own hit on the
 * player, and is read from flags on the agent.
 */
#include <gtest/gtest.h>

#include "levels/LevelRig.h"
#include "platform/core/Random.h"

namespace {

using levelrig::LevelRig;
using levelrig::LevelShape;

platform::NpcAgent& FirstMonster(LevelRig& rig) { return *rig.monsters[0][0]->agent(); }

TEST(WaveController, HidingAtZeroAndThreeIsUndoneByTheFirstWaitAtFive) {
  LevelRig rig;
  platform::NpcAgent& agent = FirstMonster(rig);
  agent.huntPlayer = true;
  agent.attackFinished = false;
  game::WaveController::HideFromPlayer(agent);
  EXPECT_TRUE(agent.hideFromPlayer);
  EXPECT_FALSE(agent.huntPlayer);
  EXPECT_TRUE(agent.attackFinished);
  rig.t.Advance(3.0F);
  // A second hide does not extend the first. The wait begun at 0 ends it at 5 seconds, between the
  // checks at 4.9 and 5.1.
  game::WaveController::HideFromPlayer(agent);
  rig.t.Advance(1.9F);
  EXPECT_TRUE(agent.hideFromPlayer);
  rig.t.Advance(0.2F);
  EXPECT_FALSE(agent.hideFromPlayer);
  // Set again by hand to show that the second wait is still running: begun at 3, it clears the
  // flag at 8.
  agent.hideFromPlayer = true;
  rig.t.Advance(2.9F);
  EXPECT_FALSE(agent.hideFromPlayer);
  EXPECT_FALSE(agent.huntPlayer);
}

TEST(WaveController, DamageHidesTheHurtCharacter) {
  LevelRig rig;
  platform::NpcAgent& agent = FirstMonster(rig);
  agent.huntPlayer = true;
  rig.monsters[0][0]->ApplyDamage(5.0F, {}, {}, nullptr, true, false);
  EXPECT_TRUE(agent.hideFromPlayer);
  EXPECT_FALSE(agent.huntPlayer);
}

TEST(WaveController, MonsterThatHurtsThePlayerBacksOffUnlessThePlayerWasAlreadyDown) {
  LevelRig rig;
  platform::NpcAgent& agent = FirstMonster(rig);
  agent.huntPlayer = true;
  rig.player->ApplyDamage(10.0F, &agent, true);
  EXPECT_TRUE(agent.hideFromPlayer);
  EXPECT_EQ(rig.player->hitPoints, 90.0F);

  platform::NpcAgent& other = *rig.monsters[0][1]->agent();
  other.huntPlayer = true;
  // Half a point left counts as already down, so this attacker does not back off.
  rig.player->hitPoints = 0.5F;
  rig.player->ApplyDamage(10.0F, &other, true);
  EXPECT_FALSE(other.hideFromPlayer);
}

TEST(WaveController, HuntOrderSendsOneMonsterWithinTheIntervalUnlessThePlayerIsInvisible) {
  LevelRig rig;
  auto* wave = rig.waveRoots[0]->GetComponent<game::WaveController>();
  wave->timeInterval = {10.0F, 30.0F};
  // The running wait was drawn from the rig's 1000-second interval and has to be dropped before
  // the new one can apply.
  wave->StopAllRoutines();
  wave->Start();
  auto hunters = [&rig] {
    int count = 0;
    for (auto* monster : rig.monsters[0]) count += monster->agent()->huntPlayer ? 1 : 0;
    return count;
  };
  rig.player->invisible = true;
  // One second beyond the longest interval, so an order must have fallen due. More than one may
  // fit, which is why the later check asks for at least one.
  rig.t.Advance(31.0F);
  EXPECT_EQ(hunters(), 0);
  rig.player->invisible = false;
  rig.t.Advance(31.0F);
  EXPECT_GE(hunters(), 1);
}

TEST(WaveController, HidingTheWaveSkipsInactiveAgents) {
  LevelRig rig;
  rig.monsters[0][2]->gameObject().SetActive(false);
  // Called without an agent, this hides the wave's characters rather than a single one.
  game::WaveController::HideFromPlayer();
  EXPECT_TRUE(rig.monsters[0][0]->agent()->hideFromPlayer);
  EXPECT_TRUE(rig.monsters[0][1]->agent()->hideFromPlayer);
  EXPECT_FALSE(rig.monsters[0][2]->agent()->hideFromPlayer);
}

}  // namespace
