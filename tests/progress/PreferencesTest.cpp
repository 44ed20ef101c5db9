/*
 * Checks that the one Preferences instance loads its values from the PlayerPrefs store, writes all
 * four keys when one value is set, and zeroes everything on Reset. The instance outlives each
 * test, so the fixture first points PlayerPrefs at a new memory store and then calls Load, which
 * replaces the values the previous test left. The tests compare both sides: the getters for the
 * values held, and store_ for the keys written.
 */
#include "progress/Preferences.h"

#include <gtest/gtest.h>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PlayerPrefs.h"

namespace game {
namespace {

// A fresh memory store behind PlayerPrefs, and the one instance reloaded from it.
class PreferencesTest : public ::testing::Test {
 protected:
  PreferencesTest() {
    platform::PlayerPrefs::Use(&store_);
    prefs().Load();
  }
  ~PreferencesTest() override { platform::PlayerPrefs::Use(nullptr); }

  static Preferences& prefs() { return Preferences::Instance(); }

  platform::MemoryPreferenceStore store_;
};

TEST_F(PreferencesTest, InstanceIsTheSameObjectEveryTime) {
  EXPECT_EQ(&Preferences::Instance(), &Preferences::Instance());
}

TEST_F(PreferencesTest, LoadReadsTheFourKeysAndAbsentKeysAsZero) {
  store_.SetInt("_sound", 1);
  store_.SetInt("_Level", 4);
  store_.SetInt("_LevelUnlock", 3);
  prefs().Load();
  EXPECT_EQ(prefs().Sound(), 1);
  EXPECT_EQ(prefs().Level(), 4);
  EXPECT_EQ(prefs().UnlockLevel(), 3);
  EXPECT_EQ(prefs().Score(), 0);
}

TEST_F(PreferencesTest, SettingOneValueWritesAllFourKeys) {
  prefs().Level(2);
  EXPECT_EQ(prefs().Level(), 2);
  // The default of -1 tells a key stored as 0 from an absent one, so the zeros below show that
  // Level(2) wrote the other three keys as well.
  EXPECT_EQ(store_.GetInt("_Level", -1), 2);
  EXPECT_EQ(store_.GetInt("_sound", -1), 0);
  EXPECT_EQ(store_.GetInt("_LevelUnlock", -1), 0);
  EXPECT_EQ(store_.GetInt("_score", -1), 0);

  prefs().Sound(1);
  prefs().UnlockLevel(5);
  prefs().Score(300);
  EXPECT_EQ(store_.GetInt("_sound"), 1);
  EXPECT_EQ(store_.GetInt("_LevelUnlock"), 5);
  EXPECT_EQ(store_.GetInt("_score"), 300);
}

TEST_F(PreferencesTest, ResetWipesEveryKeyAndZeroesTheValues) {
  prefs().Score(300);
  prefs().UnlockLevel(5);
  // Not one of the four Preferences keys: its absence after Reset shows that the whole store is
  // wiped.
  store_.SetString("FirstTimePlayer", "No");
  prefs().Reset();
  EXPECT_EQ(prefs().Score(), 0);
  EXPECT_EQ(prefs().UnlockLevel(), 0);
  EXPECT_FALSE(store_.HasKey("_score"));
  EXPECT_FALSE(store_.HasKey("FirstTimePlayer"));
}

}  // namespace
}  // namespace game
