#pragma once
// A sound by name and length. No samples yet: there is no device output, so a
// clip is what tests and the log can name.

#include <memory>
#include <string>

namespace platform {

struct AudioClip {
  std::string name;
  float length = 1.0F;

  static std::shared_ptr<const AudioClip> Named(std::string name, float length = 1.0F);
};

}  // namespace platform
