#pragma once
// Moves a character's body parts to the clip its Animator's "AnimState" asks
// for (idle, walk, run, attack, trapped, dead), with a flinch whenever its
// CharacterHealth loses hit points, crossfading from the last pose over
// `blendTime`. Limbs swing about their joints, the upper body leans at the
// hips; a death tips the body over from the feet, and the pose it ends in stays.

#include <array>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/kit/BodyClip.h"

namespace platform {

class Animator;
class CharacterHealth;
class Transform;

class BodyAnimator : public Behaviour {
 public:
  float blendTime = 0.15F;
  glm::vec3 hips{0.0F, 1.0F, 0.0F};  // where the upper body bends, in the body's space

  // A part (a child of the body) and the joint it turns about, in the body's space.
  void AddPart(BodyPart part, Transform& transform, const glm::vec3& joint);

  BodyClip clip() const { return clip_; }
  float clipTime() const { return clipTime_; }
  // 1 once the crossfade into the current clip is over.
  float blendWeight() const;
  const BodyPose& pose() const { return pose_; }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Part {
    Transform* transform = nullptr;
    glm::vec3 fromJoint{0.0F};  // where it rests, seen from its joint
    glm::quat restRotation{1.0F, 0.0F, 0.0F, 0.0F};
    glm::vec3 joint{0.0F};
  };

  BodyClip Wanted(float deltaTime);
  void Switch(BodyClip clip);
  void Apply(const BodyPose& pose, const glm::quat& fall) const;
  glm::quat Fall(float deltaTime);

  std::array<Part, kBodyPartCount> parts_{};
  Animator* animator_ = nullptr;
  std::uint32_t animatorSeen_ = 0;  // the animator's revision when its state was read
  int animState_ = 0;
  CharacterHealth* health_ = nullptr;
  BodyClip clip_ = BodyClip::Idle;
  float clipTime_ = 0.0F;
  float sinceSwitch_ = 1e6F;
  BodyPose from_;
  BodyPose pose_;
  float lastHitPoints_ = 0.0F;
  float flinchLeft_ = 0.0F;
  glm::quat upright_{1.0F, 0.0F, 0.0F, 0.0F};
  glm::quat fallStart_{1.0F, 0.0F, 0.0F, 0.0F};
  float fallTime_ = 0.0F;
  // The last turn of the fall worked out, and what it was worked out from.
  float fallDoneAt_ = -1.0F;
  glm::quat fallDoneFrom_{1.0F, 0.0F, 0.0F, 0.0F};
  glm::quat fallDone_{1.0F, 0.0F, 0.0F, 0.0F};
  bool applied_ = false;
  BodyPose appliedPose_;
  glm::quat appliedFall_{1.0F, 0.0F, 0.0F, 0.0F};
};

}  // namespace platform
