/*
 * Builds the per-level and per-gun key names in one place, so that the getter and the setter of a
 * value use the same spelling.
 */
#include "progress/StoredKeys.h"

namespace game {
namespace {

// Prefix, decimal index, suffix, no separator.
std::string IndexedKey(std::string_view prefix, int index, std::string_view suffix) {
  std::string key(prefix);
  key += std::to_string(index);
  key += suffix;
  return key;
}

}  // namespace

// Level 3 gives "CurrentLevel3Status" here and "Level3CompleteStatus" below, so the two states
// never share a key.
std::string StoredKeys::LevelStatus(int level) { return IndexedKey(CurrentLevel, level, "Status"); }
std::string StoredKeys::LevelCompleteStatus(int level) { return IndexedKey("Level", level, "CompleteStatus"); }
std::string StoredKeys::LevelStars(int level) { return IndexedKey("Level", level, "Stars"); }
std::string StoredKeys::LevelBestTime(int level) { return IndexedKey("Level", level, "BestTime"); }
std::string StoredKeys::GunStatus(int gunID) { return IndexedKey("SetGun", gunID, "Status"); }

}  // namespace game
