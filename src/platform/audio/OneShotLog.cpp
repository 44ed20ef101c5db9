#include "platform/audio/OneShotLog.h"

#include <map>
#include <utility>

namespace platform {
namespace {

// Bounded so a long headless run does not grow without end.
constexpr std::size_t kMaxRecorded = 4096;

std::vector<PlayedSound>& Sounds() {
  static std::vector<PlayedSound> sounds;
  return sounds;
}

// How many of each clip the record holds, kept with it: the bot asks every few frames.
std::map<std::string, int, std::less<>>& Counts() {
  static std::map<std::string, int, std::less<>> counts;
  return counts;
}

}  // namespace

void OneShotLog::Record(PlayedSound sound) {
  auto& sounds = Sounds();
  auto& counts = Counts();
  if (sounds.size() >= kMaxRecorded) {
    const auto kept = sounds.begin() + kMaxRecorded / 2;
    for (auto it = sounds.begin(); it != kept; ++it) {
      auto counted = counts.find(it->clip);
      if (--counted->second == 0) counts.erase(counted);
    }
    sounds.erase(sounds.begin(), kept);
  }
  ++counts[sound.clip];
  sounds.push_back(std::move(sound));
}

const std::vector<PlayedSound>& OneShotLog::Played() { return Sounds(); }

int OneShotLog::Count(const std::string& clip) {
  const auto& counts = Counts();
  const auto found = counts.find(clip);
  return found == counts.end() ? 0 : found->second;
}

void OneShotLog::Clear() {
  Sounds().clear();
  Counts().clear();
}

}  // namespace platform
