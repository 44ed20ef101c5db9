#include "progress/PrefsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/prefs/PlayerPrefs.h"

using platform::PlayerPrefs;

namespace game {
namespace {

constexpr std::string_view kTotalCash = "PlayerTotalCash";
constexpr std::string_view kCurrentLevel = "CurrentLevel";
constexpr std::string_view kSelectedGun = "SelectedGun";
constexpr std::string_view kFirstTimePlayer = "FirstTimePlayer";

// Composite keys: prefix, decimal index, suffix, no separator.
std::string IndexedKey(std::string_view prefix, int index, std::string_view suffix) {
  std::string key(prefix);
  key += std::to_string(index);
  key += suffix;
  return key;
}

std::string LevelStatusKey(int index) { return IndexedKey("CurrentLevel", index, "Status"); }
std::string LevelCompleteKey(int index) { return IndexedKey("Level", index, "CompleteStatus"); }
std::string LevelStarsKey(int level) { return IndexedKey("Level", level, "Stars"); }
std::string LevelBestTimeKey(int level) { return IndexedKey("Level", level, "BestTime"); }
std::string GunStatusKey(int gunID) { return IndexedKey("SetGun", gunID, "Status"); }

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
  const std::int64_t clamped = std::clamp<std::int64_t>(
      sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  WriteInt(kTotalCash, static_cast<int>(clamped));
}

int PrefsManager::getTotalCash() { return PlayerPrefs::GetInt(kTotalCash, 0); }

void PrefsManager::setCurrentLevel(int index) { WriteInt(kCurrentLevel, index); }

int PrefsManager::getCurrentLevel() { return PlayerPrefs::GetInt(kCurrentLevel, 0); }

void PrefsManager::setCurrentLevelStatus(int index, std::string_view status) {
  WriteString(LevelStatusKey(index), status);
}

std::string PrefsManager::getCurrentLevelStatus(int index) {
  return PlayerPrefs::GetString(LevelStatusKey(index), "");
}

void PrefsManager::setLevelCompleteStatus(int index, std::string_view status) {
  WriteString(LevelCompleteKey(index), status);
}

std::string PrefsManager::getLevelCompleteStatus(int index) {
  return PlayerPrefs::GetString(LevelCompleteKey(index), "Null");
}

void PrefsManager::setLevelsStars(int level, int stars) { WriteInt(LevelStarsKey(level), stars); }

int PrefsManager::getLevelsStars(int level) { return PlayerPrefs::GetInt(LevelStarsKey(level), 0); }

void PrefsManager::setLevelBestTime(int level, int second) {
  WriteInt(LevelBestTimeKey(level), second);
}

int PrefsManager::getLevelBestTime(int level) {
  return PlayerPrefs::GetInt(LevelBestTimeKey(level), 0);
}

void PrefsManager::setSelectedGun(int index) { WriteInt(kSelectedGun, index); }

int PrefsManager::getSelectedGun() { return PlayerPrefs::GetInt(kSelectedGun, 1); }

void PrefsManager::setGunStatus(int gunID, std::string_view status) {
  WriteString(GunStatusKey(gunID), status);
}

std::string PrefsManager::getGunStatus(int gunID) {
  return PlayerPrefs::GetString(GunStatusKey(gunID), "");
}

void PrefsManager::setFirstTimePlay(std::string_view status) {
  WriteString(kFirstTimePlayer, status);
}

std::string PrefsManager::getFirstTimePlay() { return PlayerPrefs::GetString(kFirstTimePlayer, ""); }

void PrefsManager::SeedFirstRun() {
  if (getFirstTimePlay() == no) return;
  setGunStatus(1, unLocked);
  setCurrentLevelStatus(0, unLocked);
  setCurrentLevel(0);
  setSelectedGun(1);
  setTotalCash(10000);
  setFirstTimePlay(no);
}

}  // namespace game
