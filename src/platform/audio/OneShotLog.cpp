#include "platform/audio/OneShotLog.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Bounded so a long headless run does not grow without end.
constexpr std::size_t kMaxRecorded = 4096;

std::vector<PlayedSound>& Sounds() {
  static std::vector<PlayedSound> sounds;
  return sounds;
}

}  // namespace

void OneShotLog::Record(PlayedSound sound) {
  auto& sounds = Sounds();
  if (sounds.size() >= kMaxRecorded) sounds.erase(sounds.begin(), sounds.begin() + kMaxRecorded / 2);
  sounds.push_back(std::move(sound));
}

const std::vector<PlayedSound>& OneShotLog::Played() { return Sounds(); }

int OneShotLog::Count(const std::string& clip) {
  const auto& sounds = Sounds();
  return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&clip](const PlayedSound& s) { return s.clip == clip; }));
}

void OneShotLog::Clear() { Sounds().clear(); }

}  // namespace platform
