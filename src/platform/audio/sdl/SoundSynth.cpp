#include "platform/audio/sdl/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace platform {
namespace {

// A fixed-seed noise source keeps every sound identical run to run.
class Noise {
 public:
  float Next() {
    state_ = state_ * 1664525U + 1013904223U;
    return static_cast<float>(state_ >> 8U) / static_cast<float>(1U << 24U) * 2.0F - 1.0F;
  }

 private:
  std::uint32_t state_ = 0x1234567U;
};

std::vector<float> Render(float seconds, int rate, const auto& sample) {
  std::vector<float> out(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    out[i] = std::clamp(sample(t), -1.0F, 1.0F);
  }
  return out;
}

float Sine(float frequency, float t) { return std::sin(2.0F * std::numbers::pi_v<float> * frequency * t); }

bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

}  // namespace

SoundSynth::Kind SoundSynth::KindFor(std::string_view clipName) {
  std::string name(clipName);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (Has(name, "head")) return Kind::HeadShot;
  if (Has(name, "reload")) return Kind::Reload;
  if (Has(name, "shot") || Has(name, "fire") || Has(name, "gun")) return Kind::Shot;
  if (Has(name, "step") || Has(name, "foot")) return Kind::Footstep;
  if (Has(name, "pick") || Has(name, "collect")) return Kind::PickUp;
  if (Has(name, "roar") || Has(name, "monster") || Has(name, "growl")) return Kind::Roar;
  if (Has(name, "click") || Has(name, "button")) return Kind::Click;
  return Kind::Blip;
}

std::vector<float> SoundSynth::Make(Kind kind, int rate) {
  Noise noise;
  switch (kind) {
    case Kind::Shot:
      return Render(0.35F, rate, [&noise](float t) { return (noise.Next() * 0.8F + Sine(90.0F, t) * 0.5F) * std::exp(-t * 14.0F); });
    case Kind::Reload:
      return Render(0.5F, rate, [&noise](float t) {
        const float first = t < 0.05F ? std::exp(-t * 80.0F) : 0.0F;
        const float second = t > 0.3F ? std::exp(-(t - 0.3F) * 60.0F) : 0.0F;
        return noise.Next() * 0.6F * (first + second) + Sine(1800.0F, t) * 0.2F * (first + second);
      });
    case Kind::Footstep:
      return Render(0.15F, rate, [&noise](float t) { return (noise.Next() * 0.4F + Sine(70.0F, t) * 0.4F) * std::exp(-t * 30.0F); });
    case Kind::HeadShot:
      return Render(0.4F, rate, [](float t) { return (Sine(880.0F, t) + Sine(1320.0F, t)) * 0.3F * std::exp(-t * 8.0F); });
    case Kind::PickUp:
      return Render(0.25F, rate, [](float t) { return Sine(t < 0.1F ? 660.0F : 990.0F, t) * 0.35F * std::exp(-t * 6.0F); });
    case Kind::Roar:
      return Render(1.2F, rate, [&noise](float t) {
        const float growl = Sine(60.0F + 25.0F * Sine(3.0F, t), t) * 0.6F + noise.Next() * 0.25F;
        return growl * std::min(t * 6.0F, 1.0F) * std::exp(-t * 2.0F);
      });
    case Kind::Click:
      return Render(0.05F, rate, [](float t) { return Sine(2200.0F, t) * 0.4F * std::exp(-t * 120.0F); });
    case Kind::Blip:
      break;
  }
  return Render(0.12F, rate, [](float t) { return Sine(520.0F, t) * 0.25F * std::exp(-t * 25.0F); });
}

}  // namespace platform
