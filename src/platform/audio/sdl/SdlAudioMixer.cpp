/*
 * Plays the sounds found in OneShotLog through an SDL audio device. Update walks the records added
 * since its last call, and Start turns each audible one into a voice with samples, left and right
 * gains and a pitch. SDL's audio thread calls Mix, which adds the voices into the output buffer.
 * The mutex guards the voice list both sides use; recipes and cached clips stay off the audio
 * thread and need no lock.
 */
#include "platform/audio/sdl/SdlAudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

void Callback(void* self, Uint8* stream, int bytes) {
  // SDL gives the size in bytes, and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
  static_cast<SdlAudioMixer*>(self)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

SdlAudioMixer::~SdlAudioMixer() { Close(); }

bool SdlAudioMixer::Open() {
  if (device_ != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("No sound: the audio system could not start: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = Callback;
  wanted.userdata = this;
  // The final 0 allows no format changes: SDL converts for the device, so Mix can count on stereo
  // floats at kSampleRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    Debug::LogWarning(std::string("No sound: no audio device: ") + SDL_GetError());
    // Undoes the start here because Close returns early while device_ is 0; Open can then be tried
    // again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioMixer::Close() {
  if (device_ == 0) return;
  // Once this returns SDL no longer runs the callback, so the destructor can let go of the voices
  // Mix reads.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioMixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  // Clamping would let NaN through, so a volume that is not finite becomes full volume.
  master_ = std::isfinite(volume) ? std::clamp(volume, 0.0F, 1.0F) : 1.0F;
}

void SdlAudioMixer::SetEffectsVolume(float volume) {
  std::lock_guard lock(mutex_);
  effects_ = std::isfinite(volume) ? std::clamp(volume, 0.0F, 1.0F) : 1.0F;
}

SdlAudioMixer::Gains SdlAudioMixer::GainsFor(const PlayedSound& sound, const glm::vec3& listener,
                                             const glm::vec3& listenerRight, float master) {
  const glm::vec3 offset = sound.position - listener;
  const float distance = glm::length(offset);
  // The floor avoids dividing zero by zero when the sound sits on the listener with no minimum
  // distance.
  const float minDistance = std::max(sound.minDistance, 0.01F);
  // Inverse-distance roll-off, silent beyond the sound's range.
  float attenuation = minDistance / std::max(distance, minDistance);
  if (distance > sound.maxDistance) attenuation = 0.0F;
  const float blend = std::clamp(sound.spatialBlend, 0.0F, 1.0F);
  const float gain = std::max(sound.volume, 0.0F) * master * ((1.0F - blend) + blend * attenuation);
  const float side = distance > 1e-4F ? glm::dot(offset / distance, listenerRight) * blend : 0.0F;
  // Equal-power pan from 0 (left) to a quarter turn (right). The factor 1.414 gives a centred
  // sound its plain gain on both sides. With minimum distance 1, distance 4 and full blend, volume
  // and master, gain is 0.25; directly to the right that gives left 0 and right about 0.354.
  const float angle = (side + 1.0F) * 0.25F * 3.14159265F;
  return {gain * std::cos(angle) * 1.41421356F, gain * std::sin(angle) * 1.41421356F};
}

void SdlAudioMixer::SetMuted(bool muted) {
  std::lock_guard lock(mutex_);
  muted_ = muted;
  // Voices are dropped, not paused, so unmuting does not resume them. Update keeps advancing past
  // records while muted, so those are not played late.
  if (muted_) voices_.clear();
}

void SdlAudioMixer::SetRecipes(SoundRecipes recipes) {
  recipes_ = std::move(recipes);
  // Voices already playing share ownership of their samples, so emptying the cache does not cut
  // them off.
  clips_.clear();
}

std::shared_ptr<const std::vector<float>> SdlAudioMixer::Clip(const std::string& name) {
  if (auto made = clips_.find(name); made != clips_.end()) return made->second;
  const auto recipe = recipes_.find(name);
  // A name without a recipe gets the default tone, so it is still heard.
  const SoundRecipe chosen = recipe != recipes_.end() ? recipe->second : SoundRecipe{};
  auto samples = std::make_shared<const std::vector<float>>(SoundSynth::Make(chosen, kSampleRate));
  clips_.emplace(name, samples);
  return samples;
}

void SdlAudioMixer::Start(const PlayedSound& sound, const glm::vec3& listener, const glm::vec3& listenerRight) {
  if (muted_) return;
  Voice voice;
  // Fetched before locking, so synthesising a clip on its first play does not hold up the audio
  // thread.
  voice.samples = Clip(sound.clip);
  voice.pitch = std::isfinite(sound.pitch) ? std::clamp(sound.pitch, 0.25F, 4.0F) : 1.0F;
  std::lock_guard lock(mutex_);
  voice.gains = GainsFor(sound, listener, listenerRight, master_ * effects_);
  // An inaudible sound leaves here, before it could push out an older voice.
  if (voice.gains.left <= 0.0F && voice.gains.right <= 0.0F) return;
  // The oldest sound gives way when too many play at once.
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  voices_.push_back(std::move(voice));
}

void SdlAudioMixer::Update(const Camera* listener) {
  const std::vector<PlayedSound>& played = OneShotLog::Played();
  if (played.size() < heard_) heard_ = 0;  // the record was cleared
  const glm::vec3 at = listener != nullptr ? listener->transform().position() : glm::vec3(0.0F);
  const glm::vec3 right = listener != nullptr ? listener->transform().right() : glm::vec3(1.0F, 0.0F, 0.0F);
  for (std::size_t i = heard_; i < played.size(); ++i) {
    PlayedSound sound = played[i];
    // With no camera to measure from, distance and direction are ignored and the sound plays
    // centred.
    if (listener == nullptr) sound.spatialBlend = 0.0F;
    Start(sound, at, right);
  }
  heard_ = played.size();
}

void SdlAudioMixer::Mix(float* stereo, int frames) {
  std::fill(stereo, stereo + static_cast<std::ptrdiff_t>(frames) * 2, 0.0F);
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    const std::vector<float>& samples = *voice.samples;
    for (int f = 0; f < frames; ++f) {
      // The position is fractional and rounds down to a sample: at pitch 2 it reads 0, 2, 4 and
      // ends in half the time.
      const auto at = static_cast<std::size_t>(voice.position);
      if (at >= samples.size()) break;
      const float s = samples[at];
      stereo[2 * f] += s * voice.gains.left;
      stereo[2 * f + 1] += s * voice.gains.right;
      voice.position += voice.pitch;
    }
  }
  // Keeps the remaining voices in order, so the front stays the oldest, which Start relies on when
  // it makes room.
  std::erase_if(voices_, [](const Voice& voice) { return static_cast<std::size_t>(voice.position) >= voice.samples->size(); });
  // Voices add up, so two at 0.8 reach 1.6 and are cut to 1.
  for (int i = 0; i < frames * 2; ++i) stereo[i] = std::clamp(stereo[i], -1.0F, 1.0F);
}

std::size_t SdlAudioMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

}  // namespace platform
