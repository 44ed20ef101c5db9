/*
 * Animates a body of six parts and checks which clip plays, how it blends in and where the parts
 * end up. The Body fixture builds the object with its parts and joints and runs one frame. Tests
 * then set the AnimState integer on the Animator or deal damage through CharacterHealth, step the
 * engine, and read the clip, its blend weight and the part transforms. The last suite adds a
 * physics world and casts rays at an arm, to compare its collider with the pose.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/kit/Animator.h"
#include "platform/kit/BodyAnimator.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/NpcAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

namespace {

using platform::BodyClip;
using platform::BodyPart;

// A body of six parts standing at the origin, facing +z.
struct Body {
  // The order of the members matters, as they are initialised in the order of declaration: the
  // engine comes before the objects, and root before the references, which are bound by calling
  // AddComponent on it.
  testsupport::TestEngine t;
  platform::GameObject* root = platform::GameObject::Create("Body");
  platform::Animator& animator = root->AddComponent<platform::Animator>();
  platform::CharacterHealth& health = root->AddComponent<platform::CharacterHealth>();
  platform::BodyAnimator& body = root->AddComponent<platform::BodyAnimator>();
  std::array<platform::GameObject*, platform::kBodyPartCount> parts{};

  Body() {
    // `at` is the middle of the part and `joint` the point it turns about, both relative to the
    // root. The left leg's are at heights 0.45 and 0.88, so its middle hangs 0.43 below the hip.
    struct Rest {
      BodyPart part;
      const char* name;
      glm::vec3 at;
      glm::vec3 joint;
    };
    const Rest rests[] = {{BodyPart::Torso, "Torso", {0.0F, 1.3F, 0.0F}, {0.0F, 0.85F, 0.0F}},
                          {BodyPart::Head, "Head", {0.0F, 2.05F, 0.0F}, {0.0F, 1.77F, 0.0F}},
                          {BodyPart::LeftArm, "LeftArm", {-0.55F, 1.3F, 0.0F}, {-0.55F, 1.72F, 0.0F}},
                          {BodyPart::RightArm, "RightArm", {0.55F, 1.3F, 0.0F}, {0.55F, 1.72F, 0.0F}},
                          {BodyPart::LeftLeg, "LeftLeg", {-0.22F, 0.45F, 0.0F}, {-0.22F, 0.88F, 0.0F}},
                          {BodyPart::RightLeg, "RightLeg", {0.22F, 0.45F, 0.0F}, {0.22F, 0.88F, 0.0F}}};
    body.hips = {0.0F, 0.85F, 0.0F};
    for (const Rest& rest : rests) {
      platform::GameObject& part = *platform::GameObject::Create(rest.name, root);
      part.transform().SetLocalPosition(rest.at);
      body.AddPart(rest.part, part.transform(), rest.joint);
      // Stored by the enum's value, so that At and Local can find a part; each value must stay
      // below kBodyPartCount.
      parts[static_cast<std::size_t>(rest.part)] = &part;
    }
    t.Tick(1);
  }

  void Play(platform::NpcAnim anim) { animator.SetInteger("AnimState", static_cast<int>(anim)); }
  glm::vec3 At(BodyPart part) const { return parts[static_cast<std::size_t>(part)]->transform().position(); }
  // Relative to the root, so it shows the pose alone, while At gives the place in the world.
  glm::vec3 Local(BodyPart part) const { return parts[static_cast<std::size_t>(part)]->transform().localPosition(); }
};

struct StateCase {
  platform::NpcAnim anim;
  BodyClip clip;
};

class BodyAnimatorStates : public testing::TestWithParam<StateCase> {};

TEST_P(BodyAnimatorStates, EachAnimStatePlaysItsClipAfterACrossfade) {
  Body b;
  b.Play(GetParam().anim);
  b.t.Tick(1);
  // The new clip is named from the first frame on, while the old pose is still being blended out;
  // only the weight tells how far the crossfade is.
  EXPECT_EQ(b.body.clip(), GetParam().clip);
  EXPECT_LT(b.body.blendWeight(), 1.0F);
  // Goes 0.05 s past the blend time, so the weight has to have reached exactly 1.
  b.t.Advance(b.body.blendTime + 0.05F);
  EXPECT_EQ(b.body.clip(), GetParam().clip);
  EXPECT_FLOAT_EQ(b.body.blendWeight(), 1.0F);
}

INSTANTIATE_TEST_SUITE_P(Clips, BodyAnimatorStates,
                         testing::Values(StateCase{platform::NpcAnim::Walk, BodyClip::Walk},
                                         StateCase{platform::NpcAnim::Run, BodyClip::Run},
                                         StateCase{platform::NpcAnim::Attack, BodyClip::Attack},
                                         StateCase{platform::NpcAnim::Trapped, BodyClip::Trapped},
                                         StateCase{platform::NpcAnim::Dead, BodyClip::Death}));

TEST(BodyAnimator, IdleIsTheClipOfAFreshBody) {
  Body b;
  EXPECT_EQ(b.body.clip(), BodyClip::Idle);
}

TEST(BodyAnimator, WalkingSwingsTheLegsAgainstEachOtherAboutTheHips) {
  Body b;
  b.Play(platform::NpcAnim::Walk);
  float leftForward = 0.0F;
  bool opposite = true;
  for (int frame = 0; frame < 90; ++frame) {
    b.t.Tick(1);
    const float left = b.Local(BodyPart::LeftLeg).z;
    const float right = b.Local(BodyPart::RightLeg).z;
    // A positive product means both legs are on the same side. Within 2 cm of the middle the signs
    // say little, so those frames are left out.
    if (std::abs(left) > 0.02F && left * right > 0.0F) opposite = false;
    // Keeps the furthest forward the leg got in the 90 frames, as the last frame may catch it
    // anywhere in its swing.
    leftForward = std::max(leftForward, left);
  }
  EXPECT_TRUE(opposite);
  // The foot end swings forward; the leg's middle moves a few centimetres.
  EXPECT_GT(leftForward, 0.05F);
  // The leg turns about the hip: its middle stays as far from the joint (the body bobs a little).
  EXPECT_NEAR(glm::length(b.Local(BodyPart::LeftLeg) - glm::vec3(-0.22F, 0.88F, 0.0F)), 0.43F, 0.05F);
}

TEST(BodyAnimator, ABlowThatDoesNotKillFlinchesThenGoesBackToTheClip) {
  Body b;
  b.Play(platform::NpcAnim::Run);
  b.t.Advance(0.5F);
  b.health.ApplyDamage(10.0F, {0, 0, 1}, {}, nullptr, true, false);
  b.t.Tick(1);
  EXPECT_EQ(b.body.clip(), BodyClip::Hit);
  // AnimState was left at Run all along, so the clip comes back by itself once the flinch is over,
  // without another Play.
  b.t.Advance(0.4F);
  EXPECT_EQ(b.body.clip(), BodyClip::Run);
}

TEST(BodyAnimator, ADeadBodyFallsOverFromItsFeetAndItsPoseStays) {
  Body b;
  // AnimState is not touched here: the death of CharacterHealth alone is enough to start the fall.
  b.health.ApplyDamage(1000.0F, {0, 0, 1}, {}, nullptr, true, false);
  b.t.Tick(1);
  EXPECT_EQ(b.body.clip(), BodyClip::Death);
  // The fall has only begun: the head is still high.
  EXPECT_GT(b.At(BodyPart::Head).y, 1.5F);
  b.t.Advance(1.0F);
  EXPECT_LT(b.At(BodyPart::Head).y, 0.5F);
  // The pose after the fall is kept, and six more seconds may not move a part by 1e-4 or more, so
  // the clip must neither loop nor drift.
  std::array<glm::vec3, platform::kBodyPartCount> lying{};
  for (std::size_t i = 0; i < lying.size(); ++i) lying[i] = b.At(static_cast<BodyPart>(i));
  b.t.Advance(6.0F);
  EXPECT_EQ(b.body.clip(), BodyClip::Death);
  for (std::size_t i = 0; i < lying.size(); ++i) {
    EXPECT_LT(glm::length(b.At(static_cast<BodyPart>(i)) - lying[i]), 1e-4F) << "part " << i;
  }
  // Its feet stay where it stood.
  EXPECT_LT(glm::length(b.root->transform().position()), 1e-4F);
}

TEST(BodyAnimator, PlaysTheLastStateSetWhateverElseTheAnimatorWasToldMeanwhile) {
  Body b;
  b.Play(platform::NpcAnim::Run);
  // Another integer set after the state must not hide it, though it is the last thing the Animator
  // was told.
  b.animator.SetInteger("Speed", 3);
  b.t.Tick(1);
  EXPECT_EQ(b.body.clip(), BodyClip::Run);
  b.t.Tick(30);
  // No frame runs between these two, so Walk is replaced before it can be played.
  b.Play(platform::NpcAnim::Walk);
  b.Play(platform::NpcAnim::Attack);
  b.t.Tick(1);
  EXPECT_EQ(b.body.clip(), BodyClip::Attack);
  b.animator.SetInteger("Speed", 4);
  b.Play(platform::NpcAnim::Attack);
  b.t.Tick(1);
  EXPECT_EQ(b.body.clip(), BodyClip::Attack);
  // Attack has run for two frames by now; a restart would have thrown the first one away.
  EXPECT_GT(b.body.clipTime(), 0.02F) << "setting the same state again does not restart the clip";
}

TEST(BodyAnimator, ABodyRevivedAndKilledAgainFallsAnewTheWayTheSecondShotPushes) {
  Body b;
  b.health.ApplyDamage(1000.0F, {0, 0, 1}, {}, nullptr, true, false);
  b.t.Advance(2.0F);
  // The blow pushed along +z, so the head lies more than 1 m that way.
  EXPECT_GT(b.At(BodyPart::Head).z, 1.0F);

  b.health.Revive();
  b.Play(platform::NpcAnim::Idle);
  b.t.Advance(1.0F);
  // The body has to be upright again first, or the second fall would have no height to lose.
  EXPECT_GT(b.At(BodyPart::Head).y, 1.5F);

  b.health.ApplyDamage(1000.0F, {1, 0, 0}, {}, nullptr, true, false);
  b.t.Tick(1);
  EXPECT_GT(b.At(BodyPart::Head).y, 1.5F) << "the second fall starts upright too";
  b.t.Advance(2.0F);
  const glm::vec3 head = b.At(BodyPart::Head);
  EXPECT_LT(head.y, 0.5F);
  // The second blow pushed along +x. The head now lies that way and close to zero in z, so nothing
  // of the first direction is left.
  EXPECT_GT(head.x, 1.0F);
  EXPECT_LT(std::abs(head.z), 0.3F);
}

struct PoseCase {
  platform::NpcAnim anim;
  float seconds;
  bool flinch;  // hit just before: the crossfade into the flinch mixes its roll into the clip's pitch
};

class BodyAnimatorHitBoxes : public testing::TestWithParam<PoseCase> {};

// The arms turn by pitch only (walk, attack), by roll only (idle, death) or
// by both (a flinch while walking); the arm's hit box is where it is drawn.
TEST_P(BodyAnimatorHitBoxes, AnArmsHitBoxFollowsItsPose) {
  Body b;
  platform::PhysicsWorld physics;
  b.t.engine.AddSubsystem(physics);
  // Kinematic, so that gravity and contacts do not move the body and only the animation does.
  b.root->AddComponent<platform::Rigidbody>().isKinematic = true;
  // The reference is kept to check below that the ray met this very collider.
  auto& arm = b.parts[static_cast<std::size_t>(BodyPart::LeftArm)]->AddComponent<platform::BoxCollider>();
  arm.size = {0.2F, 0.8F, 0.2F};
  b.Play(GetParam().anim);
  b.t.Advance(GetParam().seconds);
  if (GetParam().flinch) {
    b.health.ApplyDamage(10.0F, {0, 0, 1}, {}, nullptr, true, false);
    b.t.Tick(6);
  }
  // Brings the colliders to where the animation has just put the parts, so that the rays meet the
  // current pose.
  physics.SyncTransforms();
  const platform::Transform& armAt = b.parts[static_cast<std::size_t>(BodyPart::LeftArm)]->transform();
  if (GetParam().anim != platform::NpcAnim::Dead) {
    // Standing, the arm turns by its roll after its pitch (a left arm's both mirrored), then the lean.
    const platform::BodyPose& pose = b.body.pose();
    const std::size_t i = static_cast<std::size_t>(BodyPart::LeftArm);
    // The product works from right to left: pitch first, then roll, then the lean of the whole
    // body.
    const glm::quat expected = glm::angleAxis(glm::radians(pose.lean), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(-pose.roll[i]), glm::vec3(0, 0, 1)) *
                               glm::angleAxis(glm::radians(-pose.pitch[i]), glm::vec3(1, 0, 0));
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 0.99999 allows about half a
    // degree.
    EXPECT_GT(std::abs(glm::dot(expected, armAt.localRotation())), 0.99999F);
  }
  const glm::vec3 posed = b.At(BodyPart::LeftArm);
  // The box is 0.8 long, so its lower end is 0.4 from the middle; this point is 5 cm inside it. A
  // wrong rotation moves the tip far more than the middle, so both are tried.
  const glm::vec3 tip = posed + armAt.rotation() * glm::vec3(0.0F, -0.35F, 0.0F);
  for (const glm::vec3& target : {posed, tip}) {
    platform::RaycastHit hit;
    // The ray starts 3 m from the target along -z. The target is inside the arm, so the ray has to
    // meet the surface a little before 3 m; a hit at 2.5 m or less would mean the box is not where
    // the arm is.
    ASSERT_TRUE(platform::Physics::Raycast(target + glm::vec3(0.0F, 0.0F, -3.0F), {0, 0, 1}, hit)) << target.y;
    EXPECT_EQ(hit.collider, &arm);
    EXPECT_LT(hit.distance, 3.0F);
    EXPECT_GT(hit.distance, 2.5F);
  }
  b.t.engine.RemoveSubsystem(physics);
}

// The last case repeats the first with a blow added, so the arm has both pitch and roll and the
// order of the two turns shows.
INSTANTIATE_TEST_SUITE_P(Poses, BodyAnimatorHitBoxes,
                         testing::Values(PoseCase{platform::NpcAnim::Walk, 0.4F, false},
                                         PoseCase{platform::NpcAnim::Attack, 0.4F, false},
                                         PoseCase{platform::NpcAnim::Idle, 1.0F, false},
                                         PoseCase{platform::NpcAnim::Dead, 0.3F, false},
                                         PoseCase{platform::NpcAnim::Walk, 0.4F, true}));

}  // namespace
