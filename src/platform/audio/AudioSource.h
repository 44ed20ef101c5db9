#pragma once
// Plays sounds. PlayClipAtPoint is the one-shot sound at a position; every
// sound played is recorded (OneShotLog) so tests can check what was heard.
// With playOnEnable the source plays its clip each time its object shows.

#include <memory>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace platform {

struct AudioClip;

class AudioSource : public Component {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0F;
  float spatialBlend = 1.0F;
  bool playOnEnable = false;

  // Plays `clip` (or the source's own) once from this object's position.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0F);
  void Play();
  void OnEnable() override;

  // A one-shot sound at a position, with no source left behind.
  static void PlayClipAtPoint(const std::shared_ptr<const AudioClip>& clip, const glm::vec3& position,
                              float volume = 1.0F, float spatialBlend = 1.0F, float pitch = 1.0F,
                              float minDistance = 1.0F, float maxDistance = 500.0F);
};

}  // namespace platform
