/*
 * Turns the text of levels.json and guns.json into lists of levels and guns that are never empty.
 * A load reads the file afresh, compares its text with what the cache holds for that path, and
 * parses only when the text has changed. Parsing goes from the root object to its list, then entry
 * by entry through a field reader that keeps the first fault; a faulty entry is logged and dropped
 * while the others stay. Built-in entries step in when nothing usable is left. The data directory
 * and both caches are process-wide state that all callers share.
 */
#include "scenes/GameContent.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/files/DataFiles.h"
#include "scenes/GameMap.h"

namespace scenes {
namespace {

using nlohmann::json;

constexpr const char* kDefaultDirectory = "data";

// The static inside the function is built on the first call, so it is ready however early another
// static asks for it. The setters write through the returned reference.
std::filesystem::path& Directory() {
  static std::filesystem::path directory = kDefaultDirectory;
  return directory;
}

// What each file last held and what it gave, so a file read again tells its faults once.
template <typename Recipe>
using ReadCache = std::map<std::filesystem::path, std::pair<std::optional<std::string>, std::vector<Recipe>>>;

ReadCache<LevelData>& LevelsRead() {
  static ReadCache<LevelData> read;
  return read;
}

ReadCache<GunData>& GunsRead() {
  static ReadCache<GunData> read;
  return read;
}

// Far above any content file we ship; a larger file is not one of ours.
constexpr std::size_t kMaxContentBytes = 8 * 1024 * 1024;

// The file's text, or nothing and the words for why not ("not found", "is a folder, not a file"...).
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& whyNot) {
  // On failure the status becomes words for the caller, which adds the path and the fallback and
  // does the logging; nothing is logged here.
  platform::DataFiles::Contents contents = platform::DataFiles::Read(path, kMaxContentBytes);
  if (!contents.ok()) {
    whyNot = platform::DataFiles::Describe(contents.status, kMaxContentBytes);
    return std::nullopt;
  }
  return std::move(contents.bytes);
}

using Limits = GameContent::Limits;

// A number as the messages write it: no trailing zeros.
std::string Number(double value) {
  // std::to_string gives six decimals: 0.5 becomes "0.500000", then "0.5". For 100000 the point
  // stops the erasing, leaving "100000.", and the next line drops the point, so the whole number
  // keeps its own zeros.
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// The type test comes first because get<double> throws on text, lists or null. Both bounds are
// included.
bool InRange(const json& value, double minimum, double maximum) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  return std::isfinite(number) && number >= minimum && number <= maximum;
}

// Reads the fields of one entry and remembers the first fault, naming it.
class Fields {
 public:
  // Keeps a reference to the entry, not a copy, so the JSON value must outlive this reader.
  Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // Checks the range as a double before converting, so 5000000000 is refused instead of being cut
  // down to an int. A number written 3.0 is refused too, since the parser holds it as a float. On
  // any fault, or when an optional field is absent, `out` keeps the value it came with, which is
  // how the structs' defaults survive.
  void Int(const char* field, int& out, int minimum, int maximum, bool required) {
    const json* found = Find(field, required);
    if (found == nullptr) return;
    if (!found->is_number_integer() || !InRange(*found, minimum, maximum)) {
      Fail(field, "must be a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum));
      return;
    }
    out = found->get<int>();
  }

  void Float(const char* field, float& out, float minimum, float maximum, bool required) {
    const json* found = Find(field, required);
    if (found == nullptr) return;
    if (!InRange(*found, minimum, maximum)) {
      Fail(field, "must be a number from " + Number(minimum) + " to " + Number(maximum));
      return;
    }
    out = found->get<float>();
  }

  // A list of numbers, each within its own range; `shape` names it in the message.
  bool Numbers(const char* field, std::initializer_list<std::pair<double, double>> ranges, const char* shape,
               std::vector<float>& out) {
    // Returns true only when `out` was filled. An absent field gives false without a fault, a
    // malformed one false with a fault, so callers that care must ask ok() as well.
    const json* found = Find(field, false);
    if (found == nullptr) return false;
    // The size must match before the loop indexes the list, as the loop runs once per range and
    // not per element.
    bool good = found->is_array() && found->size() == ranges.size();
    std::size_t i = 0;
    for (const auto& [minimum, maximum] : ranges) {
      if (!good) break;
      good = InRange((*found)[i++], minimum, maximum);
    }
    if (!good) {
      Fail(field, std::string("must be ") + shape);
      return false;
    }
    // Cleared only after all checks pass, so one vector can serve several fields in turn.
    out.clear();
    for (const json& number : *found) out.push_back(number.get<float>());
    return true;
  }

  void String(const char* field, std::string& out, bool required) {
    const json* found = Find(field, required);
    if (found == nullptr) return;
    if (!found->is_string()) {
      Fail(field, "must be text");
      return;
    }
    out = found->get<std::string>();
  }

  void Fail(const std::string& field, const std::string& problem) {
    // Later faults are dropped: the first is the one reported, and the checks that follow it may
    // rest on values that were never read.
    if (ok()) error_ = where_ + ": field \"" + field + "\" " + problem;
  }

 private:
  // Gives null once a fault is recorded, which turns the remaining reads into no-ops. A field
  // written as null still counts as found, and then fails its reader's type check instead of
  // falling back to the default.
  const json* Find(const char* field, bool required) {
    if (!ok()) return nullptr;
    auto found = object_.find(field);
    if (found == object_.end()) {
      if (required) Fail(field, "is missing");
      return nullptr;
    }
    return &*found;
  }

  const json& object_;
  std::string where_;
  std::string error_;
};

// Where in `text` its byte `offset` lies, as a person counts lines and columns.
std::string LineAndColumn(const std::string& text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t at = 0; at < offset; ++at) {
    if (text[at] != '\n') continue;
    ++line;
    lineStart = at + 1;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The file's top object with its list; nullopt, said in one line ending in
// `fallback`, when there is none.
std::optional<json> ParseRoot(const std::string& text, const std::string& fileName, const char* listName,
                              const std::string& fallback) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    platform::Debug::LogError(fileName + ": is empty; " + fallback);
    return std::nullopt;
  }
  json root;
  try {
    // parse_error derives from json::exception, so its handler has to stand first or the position
    // would be lost.
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    // The parser counts the byte it stopped at from 1.
    const std::size_t stoppedAt = error.byte > 0 ? error.byte - 1 : 0;
    platform::Debug::LogError(fileName + ": not valid JSON at " + LineAndColumn(text, stoppedAt) + "; " + fallback);
    return std::nullopt;
  } catch (const json::exception& error) {
    // A number too large for a double (1e999): what the parser says, without its code.
    std::string why = error.what();
    // The library's text opens with a bracketed code; erasing through "]" and the space after it
    // leaves the plain reason. Without a bracket nothing is erased.
    why.erase(0, why.find(']') == std::string::npos ? 0 : why.find(']') + 2);
    platform::Debug::LogError(fileName + ": not valid JSON (" + why + "); " + fallback);
    return std::nullopt;
  }
  // The order matters: contains comes before the index, because indexing a non-const object with a
  // missing key would insert a null there.
  if (!root.is_object() || !root.contains(listName) || !root[listName].is_array()) {
    platform::Debug::LogError(fileName + ": expected an object with a \"" + listName + "\" list; " + fallback);
    return std::nullopt;
  }
  return root;
}

// Starts from WaveData's defaults and overwrites the fields the entry gives. On a fault it fills
// `error` and returns nothing, and ParseLevel then gives up the whole level.
std::optional<WaveData> ParseWave(const json& entry, const std::string& where, std::string& error) {
  WaveData wave;
  if (!entry.is_object()) {
    error = where + ": must be an object";
    return std::nullopt;
  }
  Fields fields(entry, where);
  fields.Int("monsters", wave.monsters, 1, Limits::kMonstersPerWave, true);
  fields.Int("friendlies", wave.friendlies, 0, Limits::kFriendliesPerWave, false);
  fields.Float("monsterHealth", wave.monsterHealth, 1.0F, 100000.0F, false);
  fields.Float("monsterSpeed", wave.monsterSpeed, 0.1F, 20.0F, false);
  fields.Float("monsterDamage", wave.monsterDamage, 0.0F, 1000.0F, false);
  fields.Float("areaRadius", wave.areaRadius, 1.0F, GameMap::kSize * 0.5F, false);
  constexpr double kEdge = GameMap::kSize * 0.5;
  std::vector<float> numbers;
  if (fields.Numbers("area", {{-kEdge, kEdge}, {-kEdge, kEdge}}, "[x, z] on the map, each from -100 to 100", numbers)) {
    wave.areaX = numbers[0];
    wave.areaZ = numbers[1];
  }
  if (fields.Numbers("timeInterval", {{0.0, Limits::kLongestWait}, {0.0, Limits::kLongestWait}},
                     "[shortest, longest] seconds from 0 to 600, shortest first", numbers)) {
    // Each number has already passed its own range; only their order is left to check. Equal
    // values such as [20, 20] are allowed.
    if (numbers[1] < numbers[0]) {
      fields.Fail("timeInterval", "must be [shortest, longest] seconds from 0 to 600, shortest first");
    } else {
      wave.timeIntervalMin = numbers[0];
      wave.timeIntervalMax = numbers[1];
    }
  }
  if (!fields.ok()) {
    error = fields.error();
    return std::nullopt;
  }
  return wave;
}

// Checks the level's own fields first, then its waves, then the total of their characters. The
// first fault anywhere drops the level.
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
  // The clock is required only in a time trial, so the mode has to be read before this line.
  fields.Int("levelsTime", level.levelsTime, 0, Limits::kLongestClock, level.timeTrial);
  fields.Int("timeFor3Star", level.timeFor3Star, 0, Limits::kLongestClock, true);
  fields.Int("timeFor2Star", level.timeFor2Star, 0, Limits::kLongestClock, true);
  fields.Int("headShotCount", level.headShotCount, 0, 1000, false);
  fields.Int("rewardFor1HeadShot", level.rewardFor1HeadShot, 0, Limits::kMostCash, false);
  fields.Int("rewardFor1SavedFriendly", level.rewardFor1SavedFriendly, 0, Limits::kMostCash, false);
  fields.Int("cashFor1Star", level.cashFor1Star, 0, Limits::kMostCash, false);
  fields.String("message", level.message, false);
  // A time trial needs timeFor2Star < timeFor3Star < levelsTime, all strict: 60, 120 and 180 pass,
  // while 120, 120 and 180 do not. Free time turns the order round, with timeFor3Star the smaller,
  // and does not compare with the clock. The ok() test keeps defaults left by an earlier fault out
  // of the comparison.
  if (fields.ok() && level.timeTrial && !(level.timeFor3Star > level.timeFor2Star && level.timeFor3Star < level.levelsTime)) {
    fields.Fail("timeFor3Star", "must lie between timeFor2Star and levelsTime in a time trial");
  }
  if (fields.ok() && !level.timeTrial && level.timeFor3Star >= level.timeFor2Star) {
    fields.Fail("timeFor3Star", "must be below timeFor2Star in free time");
  }
  constexpr double kEdge = GameMap::kSize * 0.5;
  std::vector<float> start;
  if (fields.Numbers("start", {{-kEdge, kEdge}, {-kEdge, kEdge}, {-360.0, 360.0}},
                     "[x, z, yaw degrees] on the map, x and z from -100 to 100, yaw from -360 to 360", start)) {
    level.startX = start[0];
    level.startZ = start[1];
    level.startYaw = start[2];
  }
  // contains must come first: indexing a const object with a missing key is undefined. The loop
  // over the waves below relies on this check.
  if (fields.ok() && (!entry.contains("waves") || !entry["waves"].is_array() || entry["waves"].empty() ||
                      entry["waves"].size() > Limits::kWavesPerLevel)) {
    fields.Fail("waves", "must be a list of 1 to " + std::to_string(Limits::kWavesPerLevel) + " waves");
  }
  if (!fields.ok()) {
    error = fields.error();
    return std::nullopt;
  }
  int index = 0;
  int characters = 0;
  for (const json& waveEntry : entry["waves"]) {
    // Waves are numbered from 0 in the messages, like the levels and guns, so the number is the
    // position in the JSON list.
    auto wave = ParseWave(waveEntry, where + ", wave " + std::to_string(index), error);
    if (!wave) return std::nullopt;
    characters += wave->monsters + wave->friendlies;
    level.waves.push_back(*wave);
    ++index;
  }
  // Waves within their own limits can still add up to too many: three waves of 30 monsters and 5
  // friendlies make 105, over the 100 allowed. The sum stays small, at most 10 waves of 50.
  if (characters > Limits::kCharactersPerLevel) {
    error = where + ": field \"waves\" holds " + std::to_string(characters) + " characters, at most " +
            std::to_string(Limits::kCharactersPerLevel) + " in a level";
    return std::nullopt;
  }
  return level;
}

// All fields but the price are required; a gun without one keeps price 0. The lower bounds keep
// fireRate above zero and the magazine at one round or more, while reserve and reload may be 0.
std::optional<GunData> ParseGun(const json& entry, const std::string& where, std::string& error) {
  GunData gun;
  if (!entry.is_object()) {
    error = where + ": must be an object";
    return std::nullopt;
  }
  Fields fields(entry, where);
  fields.String("name", gun.name, true);
  fields.Float("damage", gun.damage, 0.0F, 10000.0F, true);
  fields.Float("range", gun.range, 1.0F, 1000.0F, true);
  fields.Float("fireRate", gun.fireRate, 0.1F, 50.0F, true);
  fields.Int("magazine", gun.magazine, 1, 1000, true);
  fields.Int("reserve", gun.reserve, 0, 10000, true);
  fields.Float("reload", gun.reload, 0.0F, 30.0F, true);
  fields.Int("price", gun.price, 0, Limits::kMostCash, false);
  if (!fields.ok()) {
    error = fields.error();
    return std::nullopt;
  }
  return gun;
}

// The usable entries of the file's list; nullopt when the file has no list
// (already said, ending in `fallback`).
template <typename Recipe, typename Parse>
std::optional<std::vector<Recipe>> ParseList(const std::string& text, const std::string& fileName,
                                             const char* listName, const char* entryWord, std::size_t most,
                                             const std::string& fallback, Parse parse) {
  std::vector<Recipe> recipes;
  // `list` below refers into this root, so the root has to live until the loop ends.
  auto root = ParseRoot(text, fileName, listName, fallback);
  if (!root) return std::nullopt;
  const json& list = (*root)[listName];
  if (list.size() > most) {
    platform::Debug::LogError(fileName + ": \"" + listName + "\" holds " + std::to_string(list.size()) + " " +
                              entryWord + "s, at most " + std::to_string(most) + " are read; the rest are left out");
  }
  int index = 0;
  for (const json& entry : list) {
    // `index` counts the entries looked at, not those kept. With a limit of 8 and ten guns of
    // which number 3 is faulty, 0 to 7 are read and seven remain; 8 and 9 do not move up.
    if (static_cast<std::size_t>(index) >= most) break;
    std::string label = fileName + ": " + entryWord + " " + std::to_string(index);
    // The type tests let even a malformed entry get a label, as get<std::string> would throw on a
    // name that is not text.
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

// Emptying the caches makes the next load parse again and tell its faults again, even for a folder
// read before.
void GameContent::SetDataDirectory(std::filesystem::path directory) {
  Directory() = std::move(directory);
  LevelsRead().clear();
  GunsRead().clear();
}

// Leaves the caches as they are: their entries are keyed by path, and a load compares the text
// before it uses one.
void GameContent::ResetDataDirectory() { Directory() = kDefaultDirectory; }

std::filesystem::path GameContent::DataDirectory() { return Directory(); }

std::vector<LevelData> GameContent::ParseLevels(const std::string& json, const std::string& fileName) {
  const std::string fallback = "playing the built-in level";
  auto levels = ParseList<LevelData>(json, fileName, "levels", "level", Limits::kLevels, fallback, ParseLevel);
  // No list at all was already logged by ParseRoot, so the fallback goes in silently; an empty
  // result has not been summed up yet and gets its own line below.
  if (!levels) return {FallbackLevel()};
  if (levels->empty()) {
    platform::Debug::LogError(fileName + ": no usable level; " + fallback);
    levels->push_back(FallbackLevel());
  }
  return *levels;
}

std::vector<LevelData> GameContent::LoadLevels() {
  const std::filesystem::path path = Directory() / "levels.json";
  std::string whyNot;
  auto text = ReadFile(path, whyNot);
  auto& read = LevelsRead();
  // Compares optionals, so a file that was missing and still is counts as unchanged and is not
  // logged again. An empty file differs from a missing one.
  if (auto known = read.find(path); known != read.end() && known->second.first == text) return known->second.second;
  std::vector<LevelData> levels;
  if (!text) {
    platform::Debug::LogError(path.string() + ": " + whyNot + "; playing the built-in level");
    levels = {FallbackLevel()};
  } else {
    levels = ParseLevels(*text, path.string());
  }
  // The text is moved only here, after its last use. The fallback is cached like any other result.
  read[path] = {std::move(text), levels};
  return levels;
}

// May return a single gun; the shop's minimum is checked by LoadGuns, not here.
std::vector<GunData> GameContent::ParseGuns(const std::string& json, const std::string& fileName) {
  const std::string fallback = "using the built-in guns";
  auto guns = ParseList<GunData>(json, fileName, "guns", "gun", Limits::kGuns, fallback, ParseGun);
  if (!guns) return BuiltInGuns();
  if (guns->empty()) {
    platform::Debug::LogError(fileName + ": no usable gun; " + fallback);
    return BuiltInGuns();
  }
  return *guns;
}

std::vector<GunData> GameContent::LoadGuns() {
  const std::filesystem::path path = Directory() / "guns.json";
  std::string whyNot;
  auto text = ReadFile(path, whyNot);
  // The menu and the game scene ask again; the file's faults are told once.
  auto& read = GunsRead();
  if (auto known = read.find(path); known != read.end() && known->second.first == text) return known->second.second;
  std::vector<GunData> guns;
  if (!text) {
    platform::Debug::LogError(path.string() + ": " + whyNot + "; using the built-in guns");
    guns = BuiltInGuns();
  } else {
    guns = ParseGuns(*text, path.string());
    // One good gun is not enough: it is dropped and the whole built-in pair takes its place, so
    // the shop never mixes the two sources.
    if (guns.size() < static_cast<std::size_t>(kShopGuns)) {
      platform::Debug::LogError(path.string() + ": gives " + std::to_string(guns.size()) +
                                " usable gun, the shop needs at least " + std::to_string(kShopGuns) +
                                "; using the built-in guns");
      guns = BuiltInGuns();
    }
  }
  read[path] = {std::move(text), guns};
  return guns;
}

// Does not pass through ParseLevel, so edits must keep its rules by hand, such as 60 < 120 < 180
// for the times.
LevelData GameContent::FallbackLevel() {
  LevelData level;
  level.name = "Clearing";
  level.timeTrial = true;
  level.levelsTime = 180;
  level.timeFor3Star = 120;
  level.timeFor2Star = 60;
  level.cashFor1Star = 300;
  // Filled by position in WaveData's order: 3 monsters, no friendlies, health 100, speed 2, damage
  // 10, waits of 10 to 30, area centre (0, 30), radius 20. A field added in the middle of the
  // struct would shift these values.
  level.waves.push_back(WaveData{3, 0, 100.0F, 2.0F, 10.0F, 10.0F, 30.0F, 0.0F, 30.0F, 20.0F});
  return level;
}

GunData GameContent::FallbackGun() { return GunData{"Rifle", 40.0F, 120.0F, 2.0F, 8, 40, 1.5F, 0}; }

// Must hold at least kShopGuns entries, since LoadGuns returns it without counting again.
std::vector<GunData> GameContent::BuiltInGuns() {
  return {FallbackGun(), GunData{"Carbine", 34.0F, 140.0F, 5.0F, 20, 120, 1.6F, 0}};
}

}  // namespace scenes
