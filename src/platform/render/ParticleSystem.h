#pragma once
// A burst or stream of particles for the renderer (muzzle flash, blood, dust).
// Data only here: whether it plays, its start colour and its timing.

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

class ParticleSystem : public Component {
 public:
  glm::vec4 startColor{1.0F};
  float duration = 0.5F;
  bool loop = false;
  bool playOnAwake = false;

  void Awake() override;
  void Update() override;
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }

 private:
  bool playing_ = false;
  float elapsed_ = 0.0F;
  int playCount_ = 0;
};

}  // namespace platform
