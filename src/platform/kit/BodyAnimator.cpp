#include "platform/kit/BodyAnimator.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/kit/Animator.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/NpcAgent.h"

namespace platform {
namespace {

constexpr float kFlinchSeconds = 0.3F;
constexpr float kFallSeconds = 0.6F;
const glm::vec3 kAcross(1.0F, 0.0F, 0.0F);
const glm::vec3 kFront(0.0F, 0.0F, 1.0F);

bool IsLeft(BodyPart part) { return part == BodyPart::LeftArm || part == BodyPart::LeftLeg; }
bool IsUpper(BodyPart part) { return part != BodyPart::LeftLeg && part != BodyPart::RightLeg; }

// A turn of `degrees` about `axis`. Most of a pose's angles are zero (a walk
// swings limbs forward only), and those need no sine.
glm::quat Turn(float degrees, const glm::vec3& axis) {
  return degrees == 0.0F ? glm::quat(1.0F, 0.0F, 0.0F, 0.0F) : glm::angleAxis(glm::radians(degrees), axis);
}

// Roll after pitch; a turn by nothing leaves the other as it is.
glm::quat Swing(float roll, float pitch) {
  if (roll == 0.0F) return Turn(pitch, kAcross);
  if (pitch == 0.0F) return Turn(roll, kFront);
  return Turn(roll, kFront) * Turn(pitch, kAcross);
}

BodyClip ClipFor(int animState) {
  switch (static_cast<NpcAnim>(animState)) {
    case NpcAnim::Walk: return BodyClip::Walk;
    case NpcAnim::Run: return BodyClip::Run;
    case NpcAnim::Attack: return BodyClip::Attack;
    case NpcAnim::Trapped: return BodyClip::Trapped;
    case NpcAnim::Dead: return BodyClip::Death;
    case NpcAnim::Idle: break;
  }
  return BodyClip::Idle;
}

}  // namespace

void BodyAnimator::AddPart(BodyPart part, Transform& transform, const glm::vec3& joint) {
  Part& slot = parts_[static_cast<std::size_t>(part)];
  slot.transform = &transform;
  slot.fromJoint = transform.localPosition() - joint;
  slot.restRotation = transform.localRotation();
  slot.joint = joint;
}

float BodyAnimator::blendWeight() const { return blendTime > 0.0F ? std::min(1.0F, sinceSwitch_ / blendTime) : 1.0F; }

void BodyAnimator::OnEnable() {
  animator_ = GetComponent<Animator>();
  if (animator_ != nullptr) {
    animatorSeen_ = animator_->revision();
    animState_ = animator_->GetInteger("AnimState");
  }
  health_ = GetComponent<CharacterHealth>();
  lastHitPoints_ = health_ != nullptr ? health_->hitPoints : 0.0F;
  upright_ = transform().rotation();
}

void BodyAnimator::Switch(BodyClip clip) {
  from_ = pose_;
  clip_ = clip;
  clipTime_ = 0.0F;
  sinceSwitch_ = 0.0F;
}

BodyClip BodyAnimator::Wanted(float deltaTime) {
  // The state is read again only once some parameter was set: the body asks every frame.
  if (animator_ != nullptr && animator_->revision() != animatorSeen_) {
    animatorSeen_ = animator_->revision();
    animState_ = animator_->GetInteger("AnimState");
  }
  const BodyClip state = animator_ != nullptr ? ClipFor(animState_) : BodyClip::Idle;
  if (health_ != nullptr) {
    // A blow that does not kill makes it flinch, then it goes on with what it was doing.
    if (health_->hitPoints < lastHitPoints_ && !health_->dead()) flinchLeft_ = kFlinchSeconds;
    lastHitPoints_ = health_->hitPoints;
  }
  flinchLeft_ = std::max(0.0F, flinchLeft_ - deltaTime);
  if (state == BodyClip::Death || flinchLeft_ <= 0.0F) return state;
  return BodyClip::Hit;
}

glm::quat BodyAnimator::Fall(float deltaTime) {
  const glm::quat now = transform().rotation();
  if (clip_ != BodyClip::Death) {
    upright_ = now;
    return glm::quat(1.0F, 0.0F, 0.0F, 0.0F);
  }
  // The body was tipped over at once; the parts start where they stood and fall to it.
  if (clipTime_ <= 0.0F) fallStart_ = glm::inverse(now) * upright_;
  fallTime_ = clipTime_ + deltaTime;
  const float t = std::clamp(fallTime_ / kFallSeconds, 0.0F, 1.0F);
  // A body that has landed asks the same every frame from then on.
  if (t != fallDoneAt_ || fallStart_ != fallDoneFrom_) {
    fallDoneAt_ = t;
    fallDoneFrom_ = fallStart_;
    fallDone_ = glm::slerp(fallStart_, glm::quat(1.0F, 0.0F, 0.0F, 0.0F), t * t);
  }
  return fallDone_;
}

void BodyAnimator::LateUpdate() {
  const float dt = Time::deltaTime();
  const BodyClip wanted = Wanted(dt);
  if (wanted != clip_) Switch(wanted);
  const glm::quat fall = Fall(dt);
  clipTime_ += dt;
  sinceSwitch_ += dt;
  pose_ = BodyPose::Blend(from_, BodyPose::Sample(clip_, clipTime_), blendWeight());
  // A pose that holds (a body lying where it fell) is not written again, so its hit boxes stay put for the physics.
  if (applied_ && pose_ == appliedPose_ && fall == appliedFall_) return;
  Apply(pose_, fall);
  applied_ = true;
  appliedPose_ = pose_;
  appliedFall_ = fall;
}

void BodyAnimator::Apply(const BodyPose& pose, const glm::quat& fall) const {
  // A turn by nothing is left out: the values are the same, without the work.
  const glm::quat none(1.0F, 0.0F, 0.0F, 0.0F);
  const glm::quat lean = Turn(pose.lean, kAcross);
  const bool leans = lean != none;
  const bool falls = fall != none;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const Part& part = parts_[i];
    if (part.transform == nullptr) continue;
    const auto which = static_cast<BodyPart>(i);
    const float pitch = which == BodyPart::Head ? pose.pitch[i] : -pose.pitch[i];
    const float roll = IsLeft(which) ? -pose.roll[i] : pose.roll[i];
    const glm::quat swing = Swing(roll, pitch);
    const bool swings = swing != none;
    glm::vec3 position = part.joint + (swings ? swing * part.fromJoint : part.fromJoint);
    glm::quat rotation = swings ? swing * part.restRotation : part.restRotation;
    if (IsUpper(which)) {
      position = hips + (leans ? lean * (position - hips) : position - hips);
      if (leans) rotation = lean * rotation;
    }
    position.y += pose.bob;
    part.transform->SetLocalPosition(falls ? fall * position : position);
    part.transform->SetLocalRotation(falls ? fall * rotation : rotation);
  }
}

}  // namespace platform
