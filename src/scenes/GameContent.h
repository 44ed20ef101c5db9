#pragma once
// The game scene's authored content read from data files: the levels
// (data/levels.json) and the guns (data/guns.json). Each file is validated as
// it is read; a bad entry is logged with the file, the entry and the field and
// left out, and when nothing usable remains a built-in entry takes its place,
// so the scene can always be built.

#include <cstddef>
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

  // The most the files may ask for: what the game builds and plays within
  // seconds. An entry beyond them is left out with a message.
  struct Limits {
    static constexpr std::size_t kLevels = 50;
    static constexpr std::size_t kWavesPerLevel = 10;
    static constexpr int kMonstersPerWave = 40;
    static constexpr int kFriendliesPerWave = 10;
    static constexpr int kCharactersPerLevel = 100;
    static constexpr std::size_t kGuns = 8;
    static constexpr int kLongestClock = 3600;       // seconds
    static constexpr double kLongestWait = 600.0;    // seconds between hunts
    static constexpr int kMostCash = 1000000;
  };
  // The shop starts a run on gun 1, so it needs guns 0 and 1.
  static constexpr int kShopGuns = 2;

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
  // What the shop sells when guns.json cannot give it its guns.
  static std::vector<GunData> BuiltInGuns();
};

}  // namespace scenes
