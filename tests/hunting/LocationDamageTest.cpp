/*
 * Sends hits into single body parts and reads what reaches the character behind them: lost hit
 * points, the kill sound, the headshot count and slow motion. Most tests call ApplyDamage through
 * HitBoxRig::Hit, while the radar and dead-body tests move colliders together and let ticks
 * deliver the contact. The sound log is shared beyond one rig, so each HitBoxRig clears it when
 * built.
 */
#include <gtest/gtest.h>

#include <memory>

#include "hunting/LocationDamage.h"
#include "levels/LevelRig.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/OneShotLog.h"
#include "platform/core/Time.h"
#include "platform/kit/MinimapMarker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using levelrig::LevelRig;
using levelrig::LevelShape;

// A rig whose first monster has a head and a torso hit box.
struct HitBoxRig {
  // The order of these members matters: monster is taken from rig, and AddPart uses monster while
  // head and torso are being initialised.
  LevelRig rig;
  platform::CharacterHealth& monster = *rig.monsters[0][0];
  game::LocationDamage& head = AddPart("Head", true, 3.0F);
  game::LocationDamage& torso = AddPart("Torso", false, 1.0F);

  HitBoxRig() { platform::OneShotLog::Clear(); }

  // Each part is a child of the monster with its own small collider, and it reaches the character
  // through AIComponent.
  game::LocationDamage& AddPart(const char* name, bool isHead, float multiplier) {
    platform::GameObject& part = *platform::GameObject::Create(name, &monster.gameObject());
    part.AddComponent<platform::SphereCollider>().radius = 0.3F;
    auto& box = part.AddComponent<game::LocationDamage>();
    box.AIComponent = monster.agent();
    box.isHead = isHead;
    box.damageMultiplier = multiplier;
    box.headShot = platform::AudioClip::Named("HeadShot");
    return box;
  }

  // A hit from `distance` units in front of the part.
  static void Hit(game::LocationDamage& part, float damage, bool isPlayer, float distance = 5.0F,
                  bool explosion = false) {
    // The origin lies straight back along z and the direction points along +z, so distance is
    // exactly how far the shot travels to the part.
    const glm::vec3 from = part.transform().position() + glm::vec3(0.0F, 0.0F, -distance);
    part.ApplyDamage(damage, {0.0F, 0.0F, 1.0F}, from, nullptr, isPlayer, explosion);
  }
};

TEST(LocationDamage, MultiplierScalesOnlyThePlayersDamage) {
  struct Case {
    bool isPlayer;
    bool explosion;
    float expectedLoss;
  };
  // The head multiplies by 3, so 10 damage from the player costs 30 of the 100 hit points. Both
  // cases with isPlayer false cost the plain 10, with or without an explosion.
  for (const Case c : {Case{true, false, 30.0F}, Case{false, false, 10.0F}, Case{false, true, 10.0F}}) {
    // A new rig for each case starts again from full hit points.
    HitBoxRig r;
    HitBoxRig::Hit(r.head, 10.0F, c.isPlayer, 5.0F, c.explosion);
    EXPECT_FLOAT_EQ(100.0F - r.monster.hitPoints, c.expectedLoss) << "player " << c.isPlayer;
  }
}

TEST(LocationDamage, LethalPlayerHitCloserThanFifteenUnitsPlaysTheHeadShotSound) {
  struct Case {
    float distance;
    bool explosion;
    int sounds;
  };
  // The limit is strict: 14.9 plays the sound and 15.0 does not. An explosion is silent even at 5
  // units.
  for (const Case c : {Case{14.9F, false, 1}, Case{15.0F, false, 0}, Case{20.0F, false, 0}, Case{5.0F, true, 0}}) {
    HitBoxRig r;
    // 500 damage kills from 100 hit points at multiplier 1. The part is the torso, so the sound
    // does not depend on isHead.
    HitBoxRig::Hit(r.torso, 500.0F, true, c.distance, c.explosion);
    EXPECT_EQ(platform::OneShotLog::Count("HeadShot"), c.sounds) << "distance " << c.distance;
    if (c.sounds == 1) {
      const platform::PlayedSound& sound = platform::OneShotLog::Played().back();
      EXPECT_FLOAT_EQ(sound.volume, 0.6F);
      EXPECT_FLOAT_EQ(sound.spatialBlend, 0.0F);
      EXPECT_FLOAT_EQ(sound.maxDistance, 500.0F);
    }
  }
}

TEST(LocationDamage, SecondLethalHitOfTheSameLifePlaysNoSecondSound) {
  HitBoxRig r;
  HitBoxRig::Hit(r.torso, 500.0F, true);
  // The first hit has already killed the monster, so this one falls on a dead character.
  HitBoxRig::Hit(r.torso, 500.0F, true);
  EXPECT_EQ(platform::OneShotLog::Count("HeadShot"), 1);
}

TEST(LocationDamage, EveryPlayerHitOnAHeadCountsAndOtherHitsDoNot) {
  HitBoxRig r;
  // These hits count although they do not kill and come from 40 units, beyond the range of the
  // sound. They cost 3 each, and with the two hits below the monster loses 11 of 100, so it is
  // alive throughout.
  for (int i = 0; i < 3; ++i) HitBoxRig::Hit(r.head, 1.0F, true, 40.0F);
  HitBoxRig::Hit(r.head, 1.0F, false);
  HitBoxRig::Hit(r.torso, 1.0F, true);
  EXPECT_EQ(r.rig.manager->levelsHeadshot, 3);
}

TEST(LocationDamage, SureSlowMotionChanceStartsBulletTime) {
  HitBoxRig r;
  // A chance of 1 takes the luck out of the test, and the 500 damage supplies the kill.
  r.torso.sloMoKillChance = 1.0F;
  HitBoxRig::Hit(r.torso, 500.0F, true);
  EXPECT_TRUE(r.rig.player->inBulletTime());
  EXPECT_LT(platform::Time::timeScale(), 1.0F);
}

TEST(LocationDamage, HitBoxWithoutItsCharacterDropsTheHitWithTheLogLine) {
  HitBoxRig r;
  r.torso.AIComponent = nullptr;
  HitBoxRig::Hit(r.torso, 50.0F, true);
  EXPECT_FLOAT_EQ(r.monster.hitPoints, 100.0F);
  EXPECT_TRUE(r.rig.t.log.Contains(
      "<color=red>LocationDamage:</color> NPC body part hit without reference to its main AI script component, "
      "please set reference in inspector."));
}

TEST(LocationDamage, PlayersShotReachesOnlyLivingCharacters) {
  HitBoxRig r;
  EXPECT_TRUE(r.torso.AcceptsPlayerShot());
  LevelRig::Kill(r.monster);
  EXPECT_FALSE(r.torso.AcceptsPlayerShot());
}

TEST(LocationDamage, RadarVolumeShowsAndHidesTheMinimapMarker) {
  HitBoxRig r;
  auto& marker = r.monster.gameObject().AddComponent<platform::MinimapMarker>();
  marker.SetEnabled(false);
  r.monster.gameObject().AddComponent<platform::Rigidbody>().isKinematic = true;
  platform::GameObject& radar = *platform::GameObject::Create("Radar");
  radar.SetTag("Radar");
  auto& volume = radar.AddComponent<platform::BoxCollider>();
  volume.isTrigger = true;
  // The box reaches 5 units to each side, so a centre 50 units away is clear of the monster.
  volume.size = glm::vec3(10.0F);
  radar.transform().SetPosition(r.monster.transform().position() + glm::vec3(0.0F, 0.0F, 50.0F));
  // Checked before the overlap as well, so that the later change can be put down to the radar
  // arriving.
  r.rig.t.Tick(2);
  EXPECT_FALSE(marker.enabled());
  radar.transform().SetPosition(r.monster.transform().position());
  r.rig.t.Tick(3);
  EXPECT_TRUE(marker.enabled());
  radar.transform().SetPosition(r.monster.transform().position() + glm::vec3(0.0F, 0.0F, 50.0F));
  r.rig.t.Tick(3);
  EXPECT_FALSE(marker.enabled());
}

TEST(LocationDamage, LivingPartStopsCollidingWithADeadCharactersPart) {
  HitBoxRig r;
  platform::CharacterHealth& other = *r.rig.monsters[0][1];
  platform::GameObject& otherPart = *platform::GameObject::Create("Torso", &other.gameObject());
  auto& otherCollider = otherPart.AddComponent<platform::SphereCollider>();
  otherCollider.radius = 0.3F;
  otherPart.AddComponent<game::LocationDamage>().AIComponent = other.agent();
  r.monster.gameObject().AddComponent<platform::Rigidbody>().isKinematic = true;
  other.gameObject().AddComponent<platform::Rigidbody>().isKinematic = true;
  // Killed before the move, so the contact that the move creates is with a character already dead.
  LevelRig::Kill(other);
  other.transform().SetPosition(r.head.transform().position());
  // Placed separately so that the two spheres share one centre whatever offset the part has from
  // its parent.
  otherPart.transform().SetPosition(r.head.transform().position());
  r.rig.t.Tick(3);
  auto* headCollider = r.head.GetComponent<platform::Collider>();
  EXPECT_TRUE(platform::Physics::IsIgnoringCollision(*headCollider, otherCollider));
}

}  // namespace
