/*
 * Checks the hiding zone and the ledge trigger by calling their trigger callbacks with hand-made
 * colliders. For the zone, entering or staying sets the player's invisible flag and leaving clears
 * it, while entering also sends monsters into a hiding state that ends by itself with time. The
 * monsters' sight is then tested against that flag.
 */
#include <gtest/gtest.h>

#include "hunting/EdgeClimbTriggerActivate.h"
#include "hunting/InvisiblePlayer.h"
#include "hunting/ToolRig.h"

namespace {

using toolrig::ToolRig;

struct ZoneRig : ToolRig {
  game::InvisiblePlayer* zone = nullptr;

  ZoneRig() {
    platform::GameObject& bush = *platform::GameObject::Create("Bush");
    bush.AddComponent<platform::BoxCollider>().isTrigger = true;
    zone = &bush.AddComponent<game::InvisiblePlayer>();
    t.Tick(1);
  }
};

TEST(InvisiblePlayer, EnteringHidesThePlayerAndSendsTheNewestWaveIntoHiding) {
  ZoneRig rig;
  platform::Collider& foot = ToolRig::Touching("", &rig.player->gameObject());
  rig.zone->OnTriggerEnter(foot);
  EXPECT_TRUE(rig.player->invisible);
  for (platform::CharacterHealth* monster : rig.monsters[0]) EXPECT_TRUE(monster->agent()->hideFromPlayer);
  rig.zone->OnTriggerExit(foot);
  EXPECT_FALSE(rig.player->invisible);
  // Staying alone must hide the player again, even though the exit above has just cleared the
  // flag.
  rig.zone->OnTriggerStay(foot);
  EXPECT_TRUE(rig.player->invisible);
}

TEST(InvisiblePlayer, ReEnteringAfterTheHidingEndedStartsANewOne) {
  ZoneRig rig;
  platform::Collider& body = ToolRig::Touching("", &rig.player->gameObject());
  platform::NpcAgent& monster = *rig.monsters[0][0]->agent();
  rig.zone->OnTriggerEnter(body);
  rig.t.Advance(5.5F);
  EXPECT_FALSE(monster.hideFromPlayer);
  // No exit comes between the two entries. The first hiding has run out after 5.5 seconds, so this
  // entry has to start a fresh one that lasts no longer.
  rig.zone->OnTriggerEnter(body);
  EXPECT_TRUE(monster.hideFromPlayer);
  rig.t.Advance(5.5F);
  EXPECT_FALSE(monster.hideFromPlayer);
}

TEST(InvisiblePlayer, AMonsterWalkingThroughChangesNothing) {
  ZoneRig rig;
  platform::GameObject& monsterObject = rig.monsters[0][0]->gameObject();
  monsterObject.SetTag("NPC");
  // The collider is made with "Player" but belongs to an object tagged NPC, and the zone must not
  // take it for the player.
  platform::Collider& limb = ToolRig::Touching("Player", &monsterObject);
  rig.zone->OnTriggerEnter(limb);
  rig.zone->OnTriggerStay(limb);
  EXPECT_FALSE(rig.player->invisible);
  EXPECT_FALSE(rig.monsters[0][0]->agent()->hideFromPlayer);
}

TEST(InvisiblePlayer, AMonsterDoesNotSeeThePlayerInsideButDoesAfterHeLeaves) {
  ZoneRig rig;
  platform::NpcAgent& monster = *rig.monsters[0][0]->agent();
  const glm::vec3 at = monster.transform().position();
  // Three units straight ahead of the monster, where it does see him once he leaves the zone, so
  // the flag alone decides the result.
  rig.player->transform().SetPosition(at + monster.transform().forward() * 3.0F);
  platform::Collider& body = ToolRig::Touching("", &rig.player->gameObject());
  rig.zone->OnTriggerStay(body);
  EXPECT_FALSE(monster.CanSeePlayer());
  rig.zone->OnTriggerExit(body);
  EXPECT_TRUE(monster.CanSeePlayer());
}

TEST(EdgeClimbTriggerActivate, EnablesTheLedgeAndItStaysEnabled) {
  ToolRig rig;
  platform::GameObject& ledge = *platform::GameObject::Create("Ledge");
  auto& box = ledge.AddComponent<platform::BoxCollider>();
  // Starts disabled so that the entry has something to change. Leaving again must not undo it, nor
  // may the ticks that follow.
  box.SetEnabled(false);
  platform::GameObject& edge = *platform::GameObject::Create("Edge");
  edge.AddComponent<platform::BoxCollider>().isTrigger = true;
  auto& climb = edge.AddComponent<game::EdgeClimbTriggerActivate>();
  climb.triggerToActivate = &box;
  platform::Collider& walker = ToolRig::Touching("Player");
  climb.OnTriggerEnter(walker);
  climb.OnTriggerExit(walker);
  rig.t.Tick(2);
  EXPECT_TRUE(box.enabled());
}

}  // namespace
