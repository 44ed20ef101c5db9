/*
 * Turns play calls into OneShotLog records and makes no sound itself. Play and OnEnable go through
 * PlayOneShot, which takes position and volume from the source, while PlayClipAtPoint takes
 * everything from its caller.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/OneShotLog.h"
#include "platform/core/Transform.h"

namespace platform {

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  const auto& chosen = oneShot ? oneShot : clip;
  // With neither clip set, nothing is recorded, so playing an empty source is harmless.
  if (!chosen) return;
  OneShotLog::Record({chosen->name, transform().position(), volume * volumeScale, spatialBlend, 1.0F, 1.0F, 500.0F});
}

void AudioSource::Play() { PlayOneShot(clip); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::PlayClipAtPoint(const std::shared_ptr<const AudioClip>& clip, const glm::vec3& position,
                                  float volume, float spatialBlend, float pitch, float minDistance,
                                  float maxDistance) {
  if (!clip) return;
  OneShotLog::Record({clip->name, position, volume, spatialBlend, pitch, minDistance, maxDistance});
}

}  // namespace platform
