#pragma once
// Every sound played since the last Clear, in order, with its settings: the
// record tests read in place of a sound device. Main thread only.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

struct PlayedSound {
  std::string clip;
  glm::vec3 position{0.0F};
  float volume = 1.0F;
  float spatialBlend = 1.0F;
  float pitch = 1.0F;
  float minDistance = 1.0F;
  float maxDistance = 500.0F;
};

class OneShotLog {
 public:
  OneShotLog() = delete;

  static void Record(PlayedSound sound);
  static const std::vector<PlayedSound>& Played();
  static int Count(const std::string& clip);
  static void Clear();
};

}  // namespace platform
