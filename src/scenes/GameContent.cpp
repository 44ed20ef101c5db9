#include "scenes/GameContent.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/files/DataFiles.h"

namespace scenes {
namespace {

using nlohmann::json;

constexpr const char* kDefaultDirectory = "data";

std::filesystem::path& Directory() {
  static std::filesystem::path directory = kDefaultDirectory;
  return directory;
}

// Far above any content file we ship; a larger file is not one of ours.
constexpr std::size_t kMaxContentBytes = 8 * 1024 * 1024;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  platform::DataFiles::Contents contents = platform::DataFiles::Read(path, kMaxContentBytes);
  if (!contents.ok()) return std::nullopt;
  return std::move(contents.bytes);
}

// Reads the fields of one entry and remembers the first fault, naming it.
class Fields {
 public:
  Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  void Int(const char* field, int& out, int minimum, bool required) {
    if (!ok()) return;
    auto found = object_.find(field);
    if (found == object_.end()) {
      if (required) Fail(field, "is missing");
      return;
    }
    if (!found->is_number_integer() || found->get<long long>() < minimum || found->get<long long>() > 1000000) {
      Fail(field, "must be a whole number from " + std::to_string(minimum) + " to 1000000");
      return;
    }
    out = found->get<int>();
  }

  void Float(const char* field, float& out, float minimum, bool required) {
    if (!ok()) return;
    auto found = object_.find(field);
    if (found == object_.end()) {
      if (required) Fail(field, "is missing");
      return;
    }
    if (!found->is_number() || found->get<double>() < minimum || found->get<double>() > 1.0e6) {
      Fail(field, "must be a number of at least " + std::to_string(minimum));
      return;
    }
    out = found->get<float>();
  }

  void String(const char* field, std::string& out, bool required) {
    if (!ok()) return;
    auto found = object_.find(field);
    if (found == object_.end()) {
      if (required) Fail(field, "is missing");
      return;
    }
    if (!found->is_string()) {
      Fail(field, "must be text");
      return;
    }
    out = found->get<std::string>();
  }

  void Fail(const std::string& field, const std::string& problem) {
    if (ok()) error_ = where_ + ": field \"" + field + "\" " + problem;
  }

 private:
  const json& object_;
  std::string where_;
  std::string error_;
};

std::optional<json> ParseRoot(const std::string& text, const std::string& fileName, const char* listName) {
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    platform::Debug::LogError(fileName + ": not valid JSON; using the built-in content");
    return std::nullopt;
  }
  if (!root.is_object() || !root.contains(listName) || !root[listName].is_array()) {
    platform::Debug::LogError(fileName + ": expected an object with a \"" + listName +
                              "\" list; using the built-in content");
    return std::nullopt;
  }
  return root;
}

std::optional<WaveData> ParseWave(const json& entry, const std::string& where, std::string& error) {
  WaveData wave;
  if (!entry.is_object()) {
    error = where + ": must be an object";
    return std::nullopt;
  }
  Fields fields(entry, where);
  fields.Int("monsters", wave.monsters, 1, true);
  fields.Int("friendlies", wave.friendlies, 0, false);
  fields.Float("monsterHealth", wave.monsterHealth, 1.0F, false);
  fields.Float("monsterSpeed", wave.monsterSpeed, 0.1F, false);
  fields.Float("monsterDamage", wave.monsterDamage, 0.0F, false);
  fields.Float("areaRadius", wave.areaRadius, 1.0F, false);
  if (fields.ok() && entry.contains("area")) {
    const json& area = entry["area"];
    if (!area.is_array() || area.size() != 2 || !area[0].is_number() || !area[1].is_number()) {
      fields.Fail("area", "must be [x, z]");
    } else {
      wave.areaX = area[0].get<float>();
      wave.areaZ = area[1].get<float>();
    }
  }
  if (fields.ok() && entry.contains("timeInterval")) {
    const json& range = entry["timeInterval"];
    if (!range.is_array() || range.size() != 2 || !range[0].is_number() || !range[1].is_number() ||
        range[0].get<double>() < 0.0 || range[1].get<double>() < range[0].get<double>()) {
      fields.Fail("timeInterval", "must be [shortest, longest] seconds, shortest first");
    } else {
      wave.timeIntervalMin = range[0].get<float>();
      wave.timeIntervalMax = range[1].get<float>();
    }
  }
  if (!fields.ok()) {
    error = fields.error();
    return std::nullopt;
  }
  return wave;
}

std::optional<LevelData> ParseLevel(const json& entry, const std::string& where, std::string& error) {
  LevelData level;
  if (!entry.is_object()) {
    error = where + ": must be an object";
    return std::nullopt;
  }
  Fields fields(entry, where);
  fields.String("name", level.name, true);
  std::string mode;
  fields.String("mode", mode, true);
  if (fields.ok() && mode != "TimeTrial" && mode != "FreeTime") fields.Fail("mode", "must be \"TimeTrial\" or \"FreeTime\"");
  level.timeTrial = mode == "TimeTrial";
  fields.Int("levelsTime", level.levelsTime, 0, level.timeTrial);
  fields.Int("timeFor3Star", level.timeFor3Star, 0, true);
  fields.Int("timeFor2Star", level.timeFor2Star, 0, true);
  fields.Int("headShotCount", level.headShotCount, 0, false);
  fields.Int("rewardFor1HeadShot", level.rewardFor1HeadShot, 0, false);
  fields.Int("rewardFor1SavedFriendly", level.rewardFor1SavedFriendly, 0, false);
  fields.Int("cashFor1Star", level.cashFor1Star, 0, false);
  fields.String("message", level.message, false);
  if (fields.ok() && level.timeTrial && !(level.timeFor3Star > level.timeFor2Star && level.timeFor3Star < level.levelsTime)) {
    fields.Fail("timeFor3Star", "must lie between timeFor2Star and levelsTime in a time trial");
  }
  if (fields.ok() && !level.timeTrial && level.timeFor3Star >= level.timeFor2Star) {
    fields.Fail("timeFor3Star", "must be below timeFor2Star in free time");
  }
  if (fields.ok() && entry.contains("start")) {
    const json& start = entry["start"];
    if (!start.is_array() || start.size() != 3 || !start[0].is_number() || !start[1].is_number() ||
        !start[2].is_number()) {
      fields.Fail("start", "must be [x, z, yaw degrees]");
    } else {
      level.startX = start[0].get<float>();
      level.startZ = start[1].get<float>();
      level.startYaw = start[2].get<float>();
    }
  }
  if (fields.ok() && (!entry.contains("waves") || !entry["waves"].is_array() || entry["waves"].empty())) {
    fields.Fail("waves", "must be a list of at least one wave");
  }
  if (!fields.ok()) {
    error = fields.error();
    return std::nullopt;
  }
  int index = 0;
  for (const json& waveEntry : entry["waves"]) {
    auto wave = ParseWave(waveEntry, where + ", wave " + std::to_string(index), error);
    if (!wave) return std::nullopt;
    level.waves.push_back(*wave);
    ++index;
  }
  return level;
}

std::optional<GunData> ParseGun(const json& entry, const std::string& where, std::string& error) {
  GunData gun;
  if (!entry.is_object()) {
    error = where + ": must be an object";
    return std::nullopt;
  }
  Fields fields(entry, where);
  fields.String("name", gun.name, true);
  fields.Float("damage", gun.damage, 0.0F, true);
  fields.Float("range", gun.range, 1.0F, true);
  fields.Float("fireRate", gun.fireRate, 0.1F, true);
  fields.Int("magazine", gun.magazine, 1, true);
  fields.Int("reserve", gun.reserve, 0, true);
  fields.Float("reload", gun.reload, 0.0F, true);
  fields.Int("price", gun.price, 0, false);
  if (!fields.ok()) {
    error = fields.error();
    return std::nullopt;
  }
  return gun;
}

template <typename Recipe, typename Parse>
std::vector<Recipe> ParseList(const std::string& text, const std::string& fileName, const char* listName,
                            const char* entryWord, Parse parse) {
  std::vector<Recipe> recipes;
  auto root = ParseRoot(text, fileName, listName);
  if (!root) return recipes;
  int index = 0;
  for (const json& entry : (*root)[listName]) {
    std::string label = fileName + ": " + entryWord + " " + std::to_string(index);
    if (entry.is_object() && entry.contains("name") && entry["name"].is_string()) {
      label += " (\"" + entry["name"].get<std::string>() + "\")";
    }
    std::string error;
    auto recipe = parse(entry, label, error);
    if (recipe) {
      recipes.push_back(std::move(*recipe));
    } else {
      platform::Debug::LogError(error + "; this " + entryWord + " is left out");
    }
    ++index;
  }
  return recipes;
}

}  // namespace

void GameContent::SetDataDirectory(std::filesystem::path directory) { Directory() = std::move(directory); }

void GameContent::ResetDataDirectory() { Directory() = kDefaultDirectory; }

std::filesystem::path GameContent::DataDirectory() { return Directory(); }

std::vector<LevelData> GameContent::ParseLevels(const std::string& json, const std::string& fileName) {
  auto levels = ParseList<LevelData>(json, fileName, "levels", "level", ParseLevel);
  if (levels.empty()) {
    platform::Debug::LogError(fileName + ": no usable level; playing the built-in level");
    levels.push_back(FallbackLevel());
  }
  return levels;
}

std::vector<LevelData> GameContent::LoadLevels() {
  const std::filesystem::path path = Directory() / "levels.json";
  auto text = ReadFile(path);
  if (!text) {
    platform::Debug::LogError(path.string() + ": cannot be read; playing the built-in level");
    return {FallbackLevel()};
  }
  return ParseLevels(*text, path.string());
}

std::vector<GunData> GameContent::ParseGuns(const std::string& json, const std::string& fileName) {
  auto guns = ParseList<GunData>(json, fileName, "guns", "gun", ParseGun);
  if (guns.empty()) {
    platform::Debug::LogError(fileName + ": no usable gun; using the built-in gun");
    guns.push_back(FallbackGun());
  }
  return guns;
}

std::vector<GunData> GameContent::LoadGuns() {
  const std::filesystem::path path = Directory() / "guns.json";
  auto text = ReadFile(path);
  if (!text) {
    platform::Debug::LogError(path.string() + ": cannot be read; using the built-in gun");
    return {FallbackGun()};
  }
  return ParseGuns(*text, path.string());
}

LevelData GameContent::FallbackLevel() {
  LevelData level;
  level.name = "Clearing";
  level.timeTrial = true;
  level.levelsTime = 180;
  level.timeFor3Star = 120;
  level.timeFor2Star = 60;
  level.cashFor1Star = 300;
  level.waves.push_back(WaveData{3, 0, 100.0F, 2.0F, 10.0F, 10.0F, 30.0F, 0.0F, 30.0F, 20.0F});
  return level;
}

GunData GameContent::FallbackGun() { return GunData{"Rifle", 40.0F, 120.0F, 2.0F, 8, 40, 1.5F, 0}; }

}  // namespace scenes
