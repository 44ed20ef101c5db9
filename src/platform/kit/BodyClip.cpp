/*
 * Works out a character's pose from a clip and the seconds spent in it, keeping no state between
 * calls. Sample picks the clip's function and Blend mixes two finished poses for a crossfade.
 * Idle, the strides, Attack and Trapped repeat for as long as time runs, while Hit and Death clamp
 * it and hold their last pose. Angles are in degrees, and BodyAnimator mirrors the left side's
 * roll, so equal rolls spread both limbs outwards.
 */
#include "platform/kit/BodyClip.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace platform {
namespace {

// Equal to BodyAnimator's kFlinchSeconds, so the flinch has settled about when that clip is left;
// change them together.
constexpr float kHitSeconds = 0.3F;
// Equal to BodyAnimator's kFallSeconds, so the limbs finish as the body lands.
constexpr float kDeathSeconds = 0.6F;
constexpr float kAttackSeconds = 0.75F;

std::size_t At(BodyPart part) { return static_cast<std::size_t>(part); }

// A stride: legs and arms swing against each other at `rate` strides per second.
BodyPose Stride(float seconds, float rate, float legSwing, float armSwing, float lean, float bob) {
  BodyPose pose;
  const float phase = std::sin(glm::two_pi<float>() * rate * seconds);
  pose.pitch[At(BodyPart::LeftLeg)] = legSwing * phase;
  pose.pitch[At(BodyPart::RightLeg)] = -legSwing * phase;
  pose.pitch[At(BodyPart::LeftArm)] = -armSwing * phase;
  pose.pitch[At(BodyPart::RightArm)] = armSwing * phase;
  pose.lean = lean;
  // The absolute value lifts the body twice per stride, once for each leg's swing.
  pose.bob = bob * std::abs(phase);
  return pose;
}

BodyPose Idle(float seconds) {
  BodyPose pose;
  const float breath = std::sin(glm::two_pi<float>() * 0.4F * seconds);
  pose.bob = 0.015F * breath;
  pose.roll[At(BodyPart::LeftArm)] = 4.0F + 2.0F * breath;
  pose.roll[At(BodyPart::RightArm)] = 4.0F + 2.0F * breath;
  pose.pitch[At(BodyPart::Head)] = 3.0F * std::sin(glm::two_pi<float>() * 0.15F * seconds);
  return pose;
}

// Both arms come up over the head and strike down, again and again.
BodyPose Attack(float seconds) {
  BodyPose pose;
  const float t = std::fmod(seconds, kAttackSeconds) / kAttackSeconds;
  // For the first 0.45 s the arms rise along a quarter sine to 1, then drop in a straight line
  // towards -0.3, so their pitch goes from 0 to 150 degrees and down towards -45.
  const float raise = t < 0.6F ? std::sin(t / 0.6F * glm::half_pi<float>()) : 1.0F - (t - 0.6F) / 0.4F * 1.3F;
  for (const BodyPart arm : {BodyPart::LeftArm, BodyPart::RightArm}) pose.pitch[At(arm)] = 150.0F * raise;
  // Leans back 5 degrees at the top of the raise and forward as the arms drop, 15 degrees when
  // raise passes 0.
  pose.lean = 20.0F * (1.0F - raise) - 5.0F;
  pose.pitch[At(BodyPart::Head)] = -10.0F * raise;
  return pose;
}

// A flinch back from the blow and back again.
BodyPose Hit(float seconds) {
  BodyPose pose;
  const float t = std::clamp(seconds / kHitSeconds, 0.0F, 1.0F);
  // Half a sine: 0 at the start, 1 at 0.15 s and 0 again at 0.3 s.
  const float flinch = std::sin(t * glm::pi<float>());
  pose.lean = -18.0F * flinch;
  pose.pitch[At(BodyPart::Head)] = -20.0F * flinch;
  pose.roll[At(BodyPart::LeftArm)] = 25.0F * flinch;
  pose.roll[At(BodyPart::RightArm)] = 25.0F * flinch;
  return pose;
}

// Caught by the leg: bent over it, pulling, arms flailing.
BodyPose Trapped(float seconds) {
  BodyPose pose;
  const float pull = std::sin(glm::two_pi<float>() * 1.5F * seconds);
  pose.lean = 28.0F + 6.0F * pull;
  pose.pitch[At(BodyPart::LeftLeg)] = -15.0F;
  pose.pitch[At(BodyPart::RightLeg)] = 20.0F + 10.0F * pull;
  // The arms pull in opposite turns, each between 10 and 70 degrees.
  pose.pitch[At(BodyPart::LeftArm)] = 40.0F + 30.0F * pull;
  pose.pitch[At(BodyPart::RightArm)] = 40.0F - 30.0F * pull;
  return pose;
}

// Arms thrown out as it falls; the pose at the end is held for good.
BodyPose Death(float seconds) {
  BodyPose pose;
  const float t = std::clamp(seconds / kDeathSeconds, 0.0F, 1.0F);
  pose.roll[At(BodyPart::LeftArm)] = 70.0F * t;
  pose.roll[At(BodyPart::RightArm)] = 70.0F * t;
  pose.roll[At(BodyPart::LeftLeg)] = 12.0F * t;
  pose.roll[At(BodyPart::RightLeg)] = 12.0F * t;
  pose.pitch[At(BodyPart::Head)] = -25.0F * t;
  return pose;
}

}  // namespace

BodyPose BodyPose::Sample(BodyClip clip, float seconds) {
  switch (clip) {
    case BodyClip::Idle: return Idle(seconds);
    case BodyClip::Walk: return Stride(seconds, 0.9F, 25.0F, 20.0F, 4.0F, 0.04F);
    case BodyClip::Run: return Stride(seconds, 1.5F, 45.0F, 40.0F, 14.0F, 0.08F);
    case BodyClip::Attack: return Attack(seconds);
    case BodyClip::Hit: return Hit(seconds);
    case BodyClip::Trapped: return Trapped(seconds);
    case BodyClip::Death: return Death(seconds);
  }
  return {};
}

BodyPose BodyPose::Blend(const BodyPose& from, const BodyPose& to, float weight) {
  // 0 gives the old pose and 1 the new; clamping keeps a weight outside that range from
  // overshooting either.
  const float w = std::clamp(weight, 0.0F, 1.0F);
  BodyPose pose;
  for (std::size_t i = 0; i < pose.pitch.size(); ++i) {
    pose.pitch[i] = from.pitch[i] + (to.pitch[i] - from.pitch[i]) * w;
    pose.roll[i] = from.roll[i] + (to.roll[i] - from.roll[i]) * w;
  }
  pose.lean = from.lean + (to.lean - from.lean) * w;
  pose.bob = from.bob + (to.bob - from.bob) * w;
  return pose;
}

}  // namespace platform
