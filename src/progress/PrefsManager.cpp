/*
 * Reads and writes the player's progress as single keys in the preference store, with no copy held
 * here, so a getter sees the latest stored value. Setters go through WriteInt or WriteString,
 * which flush after the write. SeedFirstRun builds the starting state from those same setters and
 * ends with the marker that stops it from running again.
 */
#include "progress/PrefsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/prefs/PlayerPrefs.h"
#include "progress/StoredKeys.h"

using platform::PlayerPrefs;

namespace game {
namespace {

void WriteInt(std::string_view key, int value) {
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Save();
}

void WriteString(std::string_view key, std::string_view value) {
  PlayerPrefs::SetString(key, value);
  PlayerPrefs::Save();
}

}  // namespace

void PrefsManager::setTotalCash(int amount) {
  // The sum is taken in 64 bits and clamped: a 32-bit overflow is undefined
  // behaviour, and a pinned total is the least surprising wrong answer.
  const std::int64_t sum = std::int64_t{getTotalCash()} + amount;
  // With 2147483000 stored, adding 10000 gives 2147493000, which is kept as 2147483647. Zero is no
  // floor: subtracting more than the total stores a negative one.
  const std::int64_t clamped = std::clamp<std::int64_t>(
      sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  WriteInt(StoredKeys::TotalCash, static_cast<int>(clamped));
}

int PrefsManager::getTotalCash() { return PlayerPrefs::GetInt(StoredKeys::TotalCash, 0); }

void PrefsManager::setCurrentLevel(int index) { WriteInt(StoredKeys::CurrentLevel, index); }

int PrefsManager::getCurrentLevel() { return PlayerPrefs::GetInt(StoredKeys::CurrentLevel, 0); }

void PrefsManager::setCurrentLevelStatus(int index, std::string_view status) {
  WriteString(StoredKeys::LevelStatus(index), status);
}

std::string PrefsManager::getCurrentLevelStatus(int index) {
  return PlayerPrefs::GetString(StoredKeys::LevelStatus(index), "");
}

void PrefsManager::setLevelCompleteStatus(int index, std::string_view status) {
  WriteString(StoredKeys::LevelCompleteStatus(index), status);
}

// A missing entry reads as "Null", not as the empty string the lock state and gun getters give, so
// compare with that word.
std::string PrefsManager::getLevelCompleteStatus(int index) {
  return PlayerPrefs::GetString(StoredKeys::LevelCompleteStatus(index), "Null");
}

void PrefsManager::setLevelsStars(int level, int stars) { WriteInt(StoredKeys::LevelStars(level), stars); }

int PrefsManager::getLevelsStars(int level) { return PlayerPrefs::GetInt(StoredKeys::LevelStars(level), 0); }

void PrefsManager::setLevelBestTime(int level, int second) {
  WriteInt(StoredKeys::LevelBestTime(level), second);
}

// 0 stands for no stored time, so a search for the lowest time must treat it apart.
int PrefsManager::getLevelBestTime(int level) {
  return PlayerPrefs::GetInt(StoredKeys::LevelBestTime(level), 0);
}

void PrefsManager::setSelectedGun(int index) { WriteInt(StoredKeys::SelectedGun, index); }

int PrefsManager::getSelectedGun() { return PlayerPrefs::GetInt(StoredKeys::SelectedGun, 1); }

void PrefsManager::setGunStatus(int gunID, std::string_view status) {
  WriteString(StoredKeys::GunStatus(gunID), status);
}

std::string PrefsManager::getGunStatus(int gunID) {
  return PlayerPrefs::GetString(StoredKeys::GunStatus(gunID), "");
}

void PrefsManager::setFirstTimePlay(std::string_view status) {
  WriteString(StoredKeys::FirstTimePlayer, status);
}

std::string PrefsManager::getFirstTimePlay() { return PlayerPrefs::GetString(StoredKeys::FirstTimePlayer, ""); }

void PrefsManager::SeedFirstRun() {
  // Anything but "No", a missing marker included, counts as a first run.
  if (getFirstTimePlay() == no) return;
  setGunStatus(1, unLocked);
  setCurrentLevelStatus(0, unLocked);
  setCurrentLevel(0);
  setSelectedGun(1);
  // This adds, so the total becomes 10000 only when nothing or zero was stored before.
  setTotalCash(10000);
  // Must stay last: the setters flush one by one, and a run cut short before this line leaves the
  // marker unset.
  setFirstTimePlay(no);
}

}  // namespace game
