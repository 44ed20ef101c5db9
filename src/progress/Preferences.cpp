/*
 * Keeps four integers in memory and mirrors them to the preference store. The first Instance()
 * call builds the object, whose constructor runs Load(); after that the getters answer from the
 * fields and each setter runs Save().
 */
#include "progress/Preferences.h"

#include <string_view>

#include "platform/prefs/PlayerPrefs.h"
#include "progress/StoredKeys.h"

using platform::PlayerPrefs;

namespace game {
namespace {

using K = StoredKeys;

}  // namespace

std::unique_ptr<Preferences>& Preferences::Slot() {
  static std::unique_ptr<Preferences> instance;
  return instance;
}

Preferences& Preferences::Instance() {
  std::unique_ptr<Preferences>& instance = Slot();
  // Plain new, because the constructor is private and std::make_unique could not reach it.
  if (!instance) instance.reset(new Preferences());
  return *instance;
}

// References taken from Instance() earlier dangle after this.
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
  sound_ = PlayerPrefs::GetInt(K::PreferencesSound, 0);
  level_ = PlayerPrefs::GetInt(K::PreferencesLevel, 0);
  unlockLevel_ = PlayerPrefs::GetInt(K::PreferencesUnlockLevel, 0);
  score_ = PlayerPrefs::GetInt(K::PreferencesScore, 0);
}

// Writes all four, so a key changed elsewhere since the last Load() goes back to the field's older
// value.
void Preferences::Save() {
  PlayerPrefs::SetInt(K::PreferencesSound, sound_);
  PlayerPrefs::SetInt(K::PreferencesLevel, level_);
  PlayerPrefs::SetInt(K::PreferencesUnlockLevel, unlockLevel_);
  PlayerPrefs::SetInt(K::PreferencesScore, score_);
}

// DeleteAll is not limited to these four keys: the progress PrefsManager keeps in the same store
// goes too.
void Preferences::Reset() {
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  Load();
}

}  // namespace game
