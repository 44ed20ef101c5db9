#include "progress/Preferences.h"

#include <string_view>

#include "platform/prefs/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace game {
namespace {

constexpr std::string_view kSound = "_sound";
constexpr std::string_view kLevel = "_Level";
constexpr std::string_view kUnlockLevel = "_LevelUnlock";
constexpr std::string_view kScore = "_score";

}  // namespace

std::unique_ptr<Preferences>& Preferences::Slot() {
  static std::unique_ptr<Preferences> instance;
  return instance;
}

Preferences& Preferences::Instance() {
  std::unique_ptr<Preferences>& instance = Slot();
  if (!instance) instance.reset(new Preferences());
  return *instance;
}

void Preferences::ResetProcessState() { Slot().reset(); }

Preferences::Preferences() { Load(); }

int Preferences::Sound() const { return sound_; }

void Preferences::Sound(int value) {
  sound_ = value;
  Save();
}

int Preferences::Level() const { return level_; }

void Preferences::Level(int value) {
  level_ = value;
  Save();
}

int Preferences::UnlockLevel() const { return unlockLevel_; }

void Preferences::UnlockLevel(int value) {
  unlockLevel_ = value;
  Save();
}

int Preferences::Score() const { return score_; }

void Preferences::Score(int value) {
  score_ = value;
  Save();
}

void Preferences::Load() {
  sound_ = PlayerPrefs::GetInt(kSound, 0);
  level_ = PlayerPrefs::GetInt(kLevel, 0);
  unlockLevel_ = PlayerPrefs::GetInt(kUnlockLevel, 0);
  score_ = PlayerPrefs::GetInt(kScore, 0);
}

void Preferences::Save() {
  PlayerPrefs::SetInt(kSound, sound_);
  PlayerPrefs::SetInt(kLevel, level_);
  PlayerPrefs::SetInt(kUnlockLevel, unlockLevel_);
  PlayerPrefs::SetInt(kScore, score_);
}

void Preferences::Reset() {
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  Load();
}

}  // namespace game
