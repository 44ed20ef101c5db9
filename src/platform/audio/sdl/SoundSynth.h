#pragma once
// The game's sounds, made in code: a clip's name picks a recipe (shot,
// reload, footstep, head-shot, pick-up, roar, click), anything else gets a
// short soft blip. Mono float samples at the asked rate, the same every time.

#include <string_view>
#include <vector>

namespace platform {

class SoundSynth {
 public:
  SoundSynth() = delete;

  enum class Kind { Shot, Reload, Footstep, HeadShot, PickUp, Roar, Click, Blip };

  static Kind KindFor(std::string_view clipName);
  static std::vector<float> Make(Kind kind, int sampleRate);
};

}  // namespace platform
