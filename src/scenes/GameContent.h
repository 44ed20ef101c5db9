#pragma once
// The game scene's authored content read from data files: the levels
// (data/levels.json) and the guns (data/guns.json). Each file is validated as
// it is read; a bad entry is logged with the file, the entry and the field and
// left out, and when nothing usable remains a built-in entry takes its place,
// so the scene can always be built.

#include <filesystem>
#include <string>
#include <vector>

namespace scenes {

struct WaveData {
  int monsters = 0;
  int friendlies = 0;
  float monsterHealth = 100.0F;
  float monsterSpeed = 2.0F;
  float monsterDamage = 10.0F;
  float timeIntervalMin = 10.0F;
  float timeIntervalMax = 30.0F;
  float areaX = 0.0F;
  float areaZ = 0.0F;
  float areaRadius = 25.0F;
};

struct LevelData {
  std::string name;
  bool timeTrial = true;
  int levelsTime = 0;
  int timeFor3Star = 0;
  int timeFor2Star = 0;
  int headShotCount = 0;
  int rewardFor1HeadShot = 100;
  int rewardFor1SavedFriendly = 50;
  int cashFor1Star = 0;
  float startX = 0.0F;
  float startZ = 0.0F;
  float startYaw = 0.0F;
  std::string message;
  std::vector<WaveData> waves;
};

struct GunData {
  std::string name;
  float damage = 0.0F;
  float range = 0.0F;
  float fireRate = 1.0F;
  int magazine = 0;
  int reserve = 0;
  float reload = 1.0F;
  int price = 0;
};

class GameContent {
 public:
  GameContent() = delete;

  // Where the data files are; the session sets it, tests too.
  static void SetDataDirectory(std::filesystem::path directory);
  static std::filesystem::path DataDirectory();
  // Back to the folder a fresh process starts with.
  static void ResetDataDirectory();

  // Reads and validates; never throws.
  static std::vector<LevelData> LoadLevels();
  static std::vector<LevelData> ParseLevels(const std::string& json, const std::string& fileName);
  static std::vector<GunData> LoadGuns();
  static std::vector<GunData> ParseGuns(const std::string& json, const std::string& fileName);

  static LevelData FallbackLevel();
  static GunData FallbackGun();
};

}  // namespace scenes
