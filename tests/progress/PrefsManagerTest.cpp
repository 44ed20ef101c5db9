/*
 * Pins how PrefsManager uses the PlayerPrefs store: the defaults its getters give on an empty
 * store, the exact key behind its setters, the cash sum and the first-run seeding. The fixture
 * gives each test its own empty memory store, and PrefsManager reaches it through PlayerPrefs.
 * Tests of keys and cash go round PrefsManager and touch store_ directly, so that a setter and a
 * getter sharing the same wrong key would still be caught. The three tables run one row per test,
 * each on a new store.
 */
#include "progress/PrefsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <variant>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PlayerPrefs.h"

namespace game {
namespace {

using platform::PlayerPrefs;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// A fresh memory store behind PlayerPrefs for the test's lifetime.
class PrefsManagerTest : public ::testing::Test {
 protected:
  PrefsManagerTest() { PlayerPrefs::Use(&store_); }
  // The destructor body runs before store_ is destroyed, so PlayerPrefs lets go of the pointer
  // while the store still exists.
  ~PrefsManagerTest() override { PlayerPrefs::Use(nullptr); }

  platform::MemoryPreferenceStore store_;
};

// One row of the defaults table. The variant lets int and text getters share it, and comparing two
// variants also compares which type they hold, so an int 0 does not match an empty string.
struct FreshRead {
  const char* name;
  std::function<std::variant<int, std::string>()> read;
  std::variant<int, std::string> expected;
};

// Both bases are needed: PrefsManagerTest puts the empty store in place before the row's lambda
// runs, and WithParamInterface supplies the row.
class FreshStoreRead : public PrefsManagerTest, public ::testing::WithParamInterface<FreshRead> {};

TEST_P(FreshStoreRead, GivesTheTabledDefault) {
  EXPECT_EQ(GetParam().read(), GetParam().expected);
}

// Two defaults stand out from the zeros and empty strings: a level's complete status is the text
// "Null", and the selected gun is 1. From the Sound row on, the rows read PlayerPrefs by key,
// which checks the default when the caller passes none.
INSTANTIATE_TEST_SUITE_P(
    Keys, FreshStoreRead,
    ::testing::Values(
        FreshRead{"TotalCash", [] { return PrefsManager::getTotalCash(); }, 0},
        FreshRead{"CurrentLevel", [] { return PrefsManager::getCurrentLevel(); }, 0},
        FreshRead{"LevelStatus", [] { return PrefsManager::getCurrentLevelStatus(0); }, ""},
        FreshRead{"LevelCompleteStatus", [] { return PrefsManager::getLevelCompleteStatus(0); }, "Null"},
        FreshRead{"LevelsStars", [] { return PrefsManager::getLevelsStars(0); }, 0},
        FreshRead{"LevelBestTime", [] { return PrefsManager::getLevelBestTime(0); }, 0},
        FreshRead{"SelectedGun", [] { return PrefsManager::getSelectedGun(); }, 1},
        FreshRead{"GunStatus", [] { return PrefsManager::getGunStatus(1); }, ""},
        FreshRead{"FirstTimePlay", [] { return PrefsManager::getFirstTimePlay(); }, ""},
        FreshRead{"Sound", [] { return PlayerPrefs::GetInt("_sound"); }, 0},
        FreshRead{"PreferencesLevel", [] { return PlayerPrefs::GetInt("_Level"); }, 0},
        FreshRead{"UnlockLevel", [] { return PlayerPrefs::GetInt("_LevelUnlock"); }, 0},
        FreshRead{"Score", [] { return PlayerPrefs::GetInt("_score"); }, 0},
        FreshRead{"PrivacyShown", [] { return PlayerPrefs::GetInt("firsttime"); }, 0},
        FreshRead{"Rated", [] { return PlayerPrefs::GetInt("isRated"); }, 0},
        FreshRead{"RemoveAds", [] { return PlayerPrefs::GetInt("RemoveAds"); }, 0},
        FreshRead{"DoubleRewarded", [] { return PlayerPrefs::GetInt("Showing2XRewarded"); }, 0},
        FreshRead{"ClickSounds", [] { return PlayerPrefs::GetString("Sounds"); }, ""},
        FreshRead{"MoreGamesLinks", [] { return PlayerPrefs::GetString("MoreGamesLinks"); }, ""},
        FreshRead{"MoreGameImageLink", [] { return PlayerPrefs::GetString("MoreGameImageLink"); }, ""}),
    [](const auto& param) { return std::string(param.param.name); });

// These words are written to the store as they stand and compared as text later, so changing one
// would leave saved values that no longer match.
TEST(PrefsManagerWords, HoldTheStatusTexts) {
  EXPECT_EQ(PrefsManager::locked, "Locked");
  EXPECT_EQ(PrefsManager::unLocked, "Unlocked");
  EXPECT_EQ(PrefsManager::completed, "Completed");
  EXPECT_EQ(PrefsManager::yes, "Yes");
  EXPECT_EQ(PrefsManager::no, "No");
}

// One row of the key table: write runs a setter, and stored is what must then be found under the
// literal key. The key is spelled out here, not built by the code under test.
struct StoredKey {
  const char* name;
  std::function<void()> write;
  const char* key;
  std::variant<int, std::string> stored;
};

class SetterKey : public PrefsManagerTest, public ::testing::WithParamInterface<StoredKey> {};

TEST_P(SetterKey, WritesUnderTheExactKey) {
  GetParam().write();
  const auto& stored = GetParam().stored;
  // get_if gives null when the row holds text, which selects the string branch. The defaults -1
  // and "<absent>" match no row's value, so a setter that wrote under another key fails here.
  if (const int* number = std::get_if<int>(&stored)) {
    EXPECT_EQ(store_.GetInt(GetParam().key, -1), *number);
  } else {
    EXPECT_EQ(store_.GetString(GetParam().key, "<absent>"), std::get<std::string>(stored));
  }
}

// The TotalCash row expects 250 because the setter adds to what is stored, and the new store
// counts as 0. Indexed rows use numbers such as 3 and 12 to show where the index goes inside the
// key.
INSTANTIATE_TEST_SUITE_P(
    Keys, SetterKey,
    ::testing::Values(
        StoredKey{"TotalCash", [] { PrefsManager::setTotalCash(250); }, "PlayerTotalCash", 250},
        StoredKey{"CurrentLevel", [] { PrefsManager::setCurrentLevel(4); }, "CurrentLevel", 4},
        StoredKey{"LevelStatus", [] { PrefsManager::setCurrentLevelStatus(3, "Unlocked"); },
                  "CurrentLevel3Status", "Unlocked"},
        StoredKey{"LevelCompleteStatus", [] { PrefsManager::setLevelCompleteStatus(3, "Completed"); },
                  "Level3CompleteStatus", "Completed"},
        StoredKey{"LevelsStars", [] { PrefsManager::setLevelsStars(3, 2); }, "Level3Stars", 2},
        StoredKey{"LevelBestTime", [] { PrefsManager::setLevelBestTime(12, 95); }, "Level12BestTime", 95},
        StoredKey{"SelectedGun", [] { PrefsManager::setSelectedGun(2); }, "SelectedGun", 2},
        StoredKey{"GunStatus", [] { PrefsManager::setGunStatus(2, "Unlocked"); }, "SetGun2Status",
                  "Unlocked"},
        StoredKey{"FirstTimePlay", [] { PrefsManager::setFirstTimePlay("No"); }, "FirstTimePlayer", "No"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PrefsManagerTest, GettersReadWhatTheSettersStoredPerIndex) {
  PrefsManager::setLevelsStars(3, 2);
  PrefsManager::setLevelsStars(4, 3);
  PrefsManager::setLevelBestTime(3, 40);
  PrefsManager::setLevelCompleteStatus(3, PrefsManager::completed);
  PrefsManager::setCurrentLevelStatus(4, PrefsManager::unLocked);
  EXPECT_EQ(PrefsManager::getLevelsStars(3), 2);
  EXPECT_EQ(PrefsManager::getLevelsStars(4), 3);
  EXPECT_EQ(PrefsManager::getLevelBestTime(3), 40);
  EXPECT_EQ(PrefsManager::getLevelCompleteStatus(3), "Completed");
  // Only level 3 was given a complete status, so level 4 still reads as the default; a key without
  // its index would return "Completed" here. The last check does the same for the other status,
  // with the levels swapped.
  EXPECT_EQ(PrefsManager::getLevelCompleteStatus(4), "Null");
  EXPECT_EQ(PrefsManager::getCurrentLevelStatus(4), "Unlocked");
  EXPECT_EQ(PrefsManager::getCurrentLevelStatus(3), "");
}

// setTotalCash takes an amount to add, not a new total: 1000 + 500 - 200 = 1300.
TEST_F(PrefsManagerTest, CashAddsUpAndNegativeAmountsSubtract) {
  store_.SetInt("PlayerTotalCash", 1000);
  PrefsManager::setTotalCash(500);
  PrefsManager::setTotalCash(-200);
  EXPECT_EQ(PrefsManager::getTotalCash(), 1300);
}

// One row of the limit table: the cash already stored, the amount passed to setTotalCash, and the
// total expected afterwards.
struct CashSum {
  const char* name;
  int stored;
  int amount;
  int total;
};

class CashLimit : public PrefsManagerTest, public ::testing::WithParamInterface<CashSum> {};

TEST_P(CashLimit, SumIsHeldAtTheIntRange) {
  // Stored directly because the setter adds, and the row needs an exact starting value.
  store_.SetInt("PlayerTotalCash", GetParam().stored);
  PrefsManager::setTotalCash(GetParam().amount);
  EXPECT_EQ(PrefsManager::getTotalCash(), GetParam().total);
}

// The sum must be worked out without int overflow, which is undefined in C++. For example, (kMax -
// 5) + 10000 would pass the top by 9995 and is held at kMax. ExactlyTheTop reaches the limit
// without passing it, and BackDownFromTheTop shows that a total at the limit can still go down.
INSTANTIATE_TEST_SUITE_P(
    Sums, CashLimit,
    ::testing::Values(CashSum{"PastTheTop", kMax - 5, 10000, kMax},
                      CashSum{"LargestByLargest", kMax, kMax, kMax},
                      CashSum{"ExactlyTheTop", kMax - 10000, 10000, kMax},
                      CashSum{"PastTheBottom", kMin + 5, -10000, kMin},
                      CashSum{"SmallestBySmallest", kMin, kMin, kMin},
                      CashSum{"BackDownFromTheTop", kMax, -1, kMax - 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PrefsManagerTest, FirstRunOpensLevelZeroAndGivesGunOneAndStartingCash) {
  PrefsManager::SeedFirstRun();
  EXPECT_EQ(PrefsManager::getCurrentLevelStatus(0), "Unlocked");
  EXPECT_EQ(PrefsManager::getCurrentLevel(), 0);
  EXPECT_EQ(PrefsManager::getGunStatus(1), "Unlocked");
  EXPECT_EQ(PrefsManager::getSelectedGun(), 1);
  EXPECT_EQ(PrefsManager::getTotalCash(), 10000);
  EXPECT_EQ(PrefsManager::getFirstTimePlay(), "No");
  // Only level 0 is opened; level 1 keeps the empty status of a key that was not written.
  EXPECT_EQ(PrefsManager::getCurrentLevelStatus(1), "");
}

// The first seeding stores "No" as the first-time marker, and that makes the second call leave
// everything alone. The cash would show a repeat: 10000 - 4000 = 6000, where seeding twice would
// give 16000.
TEST_F(PrefsManagerTest, SeedingAgainChangesNothing) {
  PrefsManager::SeedFirstRun();
  PrefsManager::setSelectedGun(3);
  PrefsManager::setCurrentLevel(5);
  PrefsManager::setTotalCash(-4000);

  PrefsManager::SeedFirstRun();
  EXPECT_EQ(PrefsManager::getTotalCash(), 6000);
  EXPECT_EQ(PrefsManager::getSelectedGun(), 3);
  EXPECT_EQ(PrefsManager::getCurrentLevel(), 5);
}

TEST_F(PrefsManagerTest, SeedingWithTheMarkerGoneAddsStartingCashToWhatIsStored) {
  PrefsManager::SeedFirstRun();
  // Brings the total to 500: 10000 + (500 - 10000). Seeding again then gives 500 + 10000 = 10500,
  // since the starting cash goes through the same adding setter.
  PrefsManager::setTotalCash(500 - 10000);
  store_.DeleteKey("FirstTimePlayer");

  PrefsManager::SeedFirstRun();
  EXPECT_EQ(PrefsManager::getTotalCash(), 10500);
  EXPECT_EQ(PrefsManager::getFirstTimePlay(), "No");
}

// Only the exact text "No" counts as already seeded, so a stored "Yes" acts like a missing marker
// and is replaced.
TEST_F(PrefsManagerTest, AnyMarkerOtherThanNoSeedsAgain) {
  PrefsManager::setFirstTimePlay("Yes");
  PrefsManager::SeedFirstRun();
  EXPECT_EQ(PrefsManager::getTotalCash(), 10000);
  EXPECT_EQ(PrefsManager::getFirstTimePlay(), "No");
}

}  // namespace
}  // namespace game
