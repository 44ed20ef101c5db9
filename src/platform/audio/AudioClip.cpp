/*
 * Builds a clip and returns it as shared const, so holders cannot change it.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace platform {

std::shared_ptr<const AudioClip> AudioClip::Named(std::string name, float length) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = length;
  return clip;
}

}  // namespace platform
