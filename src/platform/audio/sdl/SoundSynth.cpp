/*
 * Builds a sound in one pass over its samples: a sine tone and noise are summed, then shaped by an
 * envelope that starts again at each strike. The tone's phase and the noise state carry over from
 * sample to sample, so samples must be made in order.
 */
#include "platform/audio/sdl/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {
namespace {

// A fixed-seed noise source keeps every sound identical run to run.
class Noise {
 public:
  float Next() {
    state_ = state_ * 1664525U + 1013904223U;
    // The top 24 bits fit a float exactly; they map to -1 up to just below 1, so 8388608 gives 0.
    return static_cast<float>(state_ >> 8U) / static_cast<float>(1U << 24U) * 2.0F - 1.0F;
  }

 private:
  std::uint32_t state_ = 0x1234567U;
};

// Must run before std::clamp, which lets NaN through.
float Finite(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

std::vector<float> SoundSynth::Make(const SoundRecipe& recipe, int rate) {
  const float seconds = std::clamp(Finite(recipe.seconds, 0.1F), 0.01F, 5.0F);
  const int strikes = std::clamp(recipe.strikes, 1, 16);
  const float strikeLength = seconds / static_cast<float>(strikes);
  const float attack = std::max(Finite(recipe.attack, 0.0F), 0.0F);
  std::vector<float> out(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
  Noise noise;
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float along = t / seconds;
    // The pitch is integrated, so a sweep or wobble stays smooth.
    float pitch = recipe.toneHz + (recipe.toneEndHz - recipe.toneHz) * along;
    pitch *= 1.0F + recipe.wobbleDepth * std::sin(2.0F * std::numbers::pi_v<float> * recipe.wobbleHz * t);
    phase += static_cast<double>(pitch) / rate;
    const float tone = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
    // Time since the current strike began: with 1 second and 4 strikes, t = 0.6 gives 0.1.
    const float local = std::fmod(t, strikeLength);
    const float rise = attack > 0.0F ? std::min(local / attack, 1.0F) : 1.0F;
    const float envelope = rise * std::exp(-local * recipe.decay);
    const float sample = (tone * recipe.toneLevel + noise.Next() * recipe.noiseLevel) * envelope;
    out[i] = std::clamp(Finite(sample, 0.0F), -1.0F, 1.0F);
  }
  return out;
}

}  // namespace platform
