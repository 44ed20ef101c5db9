// The per-level and per-gun keys keep the names stored files already hold.

#include <gtest/gtest.h>

#include <string>

#include "progress/StoredKeys.h"

namespace {

using game::StoredKeys;

// Expected keys are spelled out in full, so a changed prefix, suffix or number format fails here.
// The index is plain decimal with no padding: LevelStatus(12) gives "CurrentLevel12Status". A
// different key would leave values already saved unread.
TEST(StoredKeys, IndexedKeysAreThePrefixTheDecimalIndexAndTheSuffix) {
  const struct {
    std::string key;
    const char* expected;
  } cases[] = {
      {StoredKeys::LevelStatus(0), "CurrentLevel0Status"},
      {StoredKeys::LevelStatus(12), "CurrentLevel12Status"},
      {StoredKeys::LevelCompleteStatus(3), "Level3CompleteStatus"},
      {StoredKeys::LevelStars(7), "Level7Stars"},
      {StoredKeys::LevelBestTime(10), "Level10BestTime"},
      {StoredKeys::GunStatus(1), "SetGun1Status"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);
}

}  // namespace
