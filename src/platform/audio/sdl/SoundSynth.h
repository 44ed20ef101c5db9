#pragma once
// Makes sounds from recipes: mono float samples at the asked rate, the same
// every time for the same recipe.

#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace platform {

class SoundSynth {
 public:
  SoundSynth() = delete;

  static std::vector<float> Make(const SoundRecipe& recipe, int sampleRate);
};

}  // namespace platform
