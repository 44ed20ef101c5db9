/*
 * Poses the gun from its resting local pose plus a fading recoil and a dip that follows the
 * reload. LateUpdate starts from the stored rest pose instead of the last result, so offsets do
 * not pile up.
 */
#include "platform/kit/GunMotion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/kit/WeaponRack.h"

namespace platform {

void GunMotion::OnEnable() {
  rack_ = gameObject().GetComponentInParent<WeaponRack>();
  restPosition_ = transform().localPosition();
  restRotation_ = transform().localRotation();
  shotsSeen_ = rack_ != nullptr ? rack_->shotsFired() : 0;
}

float GunMotion::reloadProgress() const {
  if (rack_ == nullptr || !rack_->reloading()) return 0.0F;
  const float time = rack_->current().reloadTime;
  // A reload time of zero counts as complete, which avoids dividing by it.
  return time > 0.0F ? std::clamp(reloading_ / time, 0.0F, 1.0F) : 1.0F;
}

void GunMotion::LateUpdate() {
  if (rack_ == nullptr) return;
  const float dt = Time::deltaTime();
  if (rack_->shotsFired() != shotsSeen_) {
    shotsSeen_ = rack_->shotsFired();
    recoil_ = 1.0F;
  } else {
    // Exponential decay fades alike at any frame rate: at rate 14, about a quarter is left after
    // 0.1 s.
    recoil_ *= std::exp(-settleRate * dt);
  }
  reloading_ = rack_->reloading() ? reloading_ + dt : 0.0F;
  // Half a sine wave: no dip at progress 0 or 1, the full dip at 0.5.
  const float dip = std::sin(reloadProgress() * glm::pi<float>());
  transform().SetLocalPosition(restPosition_ + glm::vec3(0.0F, -reloadDrop * dip, -kickBack * recoil_));
  const glm::quat kick = glm::angleAxis(glm::radians(-kickPitch * recoil_), glm::vec3(1.0F, 0.0F, 0.0F));
  const glm::quat tilt = glm::angleAxis(glm::radians(reloadTilt * dip), glm::vec3(0.0F, 0.0F, 1.0F));
  transform().SetLocalRotation(restRotation_ * kick * tilt);
}

}  // namespace platform
