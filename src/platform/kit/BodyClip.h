#pragma once
// The clips a character's body plays, and the pose each holds at a time:
// swing angles of the limbs about their joints, the upper body's lean about
// the hips and a bob of the whole body. Idle, walk, run, attack and hit loop
// or end by themselves; trapped struggles; death ends in a pose that stays.

#include <array>

namespace platform {

enum class BodyClip { Idle, Walk, Run, Attack, Hit, Trapped, Death };

// The parts a body moves; every clip poses each of them.
enum class BodyPart { Torso, Head, LeftArm, RightArm, LeftLeg, RightLeg };
constexpr int kBodyPartCount = 6;

struct BodyPose {
  // Degrees about the part's joint: pitch swings a limb forward (+) or back and
  // nods the head, roll lifts a limb out to its side.
  std::array<float, kBodyPartCount> pitch{};
  std::array<float, kBodyPartCount> roll{};
  float lean = 0.0F;  // degrees the upper body bends forward at the hips
  float bob = 0.0F;   // metres the body rises

  static BodyPose Sample(BodyClip clip, float seconds);
  static BodyPose Blend(const BodyPose& from, const BodyPose& to, float weight);
  bool operator==(const BodyPose&) const = default;
};

}  // namespace platform
