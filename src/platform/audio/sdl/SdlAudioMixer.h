#pragma once
// The desktop's sound: a small mixer on the SDL audio device. Each frame it
// starts the one-shot sounds the game played since the last frame (from the
// OneShotLog), with their volume, pitch and distance attenuation blended by
// spatial blend and panned toward the listener's ears, under a master volume.
// Each sound is made from the recipe of its clip's name, which the game hands
// in; a name without one gets a short soft blip. Muted, it starts nothing and
// stops what plays. Without an audio device it stays silent and the game goes on.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/OneShotLog.h"
#include "platform/audio/sdl/SoundSynth.h"

namespace platform {

class Camera;

class SdlAudioMixer {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr std::size_t kMaxVoices = 32;

  SdlAudioMixer() = default;
  ~SdlAudioMixer();
  SdlAudioMixer(const SdlAudioMixer&) = delete;
  SdlAudioMixer& operator=(const SdlAudioMixer&) = delete;

  // The device; false (with a log line) when there is none.
  bool Open();
  void Close();
  void SetMasterVolume(float volume);
  float masterVolume() const { return master_; }
  // The game's sound effects under the master volume (every sound the game plays is one).
  void SetEffectsVolume(float volume);
  float effectsVolume() const { return effects_; }
  void SetMuted(bool muted);
  bool muted() const { return muted_; }
  // The recipes sounds are made from, by clip name.
  void SetRecipes(SoundRecipes recipes);

  // Starts what was played since the last call, heard from `listener` (null: no spatial cues).
  void Update(const Camera* listener);

  // Left and right gains of a sound heard at the listener.
  struct Gains {
    float left = 0.0F;
    float right = 0.0F;
  };
  static Gains GainsFor(const PlayedSound& sound, const glm::vec3& listener, const glm::vec3& listenerRight, float master);

  // Mixes the live voices into interleaved stereo frames (the device's callback; tests call it directly).
  void Mix(float* stereo, int frames);
  std::size_t voiceCount() const;
  void Start(const PlayedSound& sound, const glm::vec3& listener, const glm::vec3& listenerRight);

 private:
  struct Voice {
    std::shared_ptr<const std::vector<float>> samples;
    double position = 0.0;
    float pitch = 1.0F;
    Gains gains;
  };
  std::shared_ptr<const std::vector<float>> Clip(const std::string& name);

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  SoundRecipes recipes_;
  std::map<std::string, std::shared_ptr<const std::vector<float>>, std::less<>> clips_;
  unsigned device_ = 0;
  float master_ = 1.0F;
  float effects_ = 1.0F;
  bool muted_ = false;
  std::size_t heard_ = 0;
};

}  // namespace platform
