/*
 * Keeps a play flag and a timer: Play restarts both even mid-run and counts the call, and a
 * non-looping run ends itself in Update.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Time.h"

namespace platform {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  elapsed_ += Time::deltaTime();
  if (!loop && elapsed_ >= duration) playing_ = false;
}

void ParticleSystem::Play() {
  playing_ = true;
  elapsed_ = 0.0F;
  ++playCount_;
}

void ParticleSystem::Stop() { playing_ = false; }

}  // namespace platform
