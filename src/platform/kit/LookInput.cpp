/*
 * Sums look movement in two shared totals until the player takes it, so several additions between
 * two takes count together and none is used twice.
 */
#include "platform/kit/LookInput.h"

namespace platform {
namespace {

float pendingYaw = 0.0F;
float pendingPitch = 0.0F;

}  // namespace

void LookInput::Add(float yawDegrees, float pitchDegrees) {
  pendingYaw += yawDegrees;
  pendingPitch += pitchDegrees;
}

void LookInput::Take(float& yawDegrees, float& pitchDegrees) {
  yawDegrees = pendingYaw;
  pitchDegrees = pendingPitch;
  Reset();
}

void LookInput::Reset() {
  pendingYaw = 0.0F;
  pendingPitch = 0.0F;
}

}  // namespace platform
