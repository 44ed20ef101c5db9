// When progress reaches the disk: PrefsManager flushes every write at once;
// Preferences and PreferenceManager leave it to the next flush.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "progress/PreferenceManager.h"
#include "progress/Preferences.h"
#include "progress/PrefsManager.h"

namespace game {
namespace {

using platform::PlayerPrefs;
using platform::PreferenceStore;

// A memory store that counts flushes and the writes made since the last one.
class CountingStore final : public PreferenceStore {
 public:
  int GetInt(std::string_view key, int defaultValue) const override {
    return inner_.GetInt(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return inner_.GetString(key, defaultValue);
  }
  bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
  // Each of the four changing calls raises unsaved before passing the call on, deletes included,
  // so a wipe that is not flushed shows up as well.
  void SetInt(std::string_view key, int value) override {
    ++unsaved;
    inner_.SetInt(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    ++unsaved;
    inner_.SetString(key, value);
  }
  void DeleteKey(std::string_view key) override {
    ++unsaved;
    inner_.DeleteKey(key);
  }
  void DeleteAll() override {
    ++unsaved;
    inner_.DeleteAll();
  }
  // Clears unsaved whatever the inner store returns: the count means writes since the last Save
  // call, not writes known to be stored.
  bool Save() override {
    ++saves;
    unsaved = 0;
    return inner_.Save();
  }

  int saves = 0;
  int unsaved = 0;

 private:
  platform::MemoryPreferenceStore inner_;
};

class ProgressFlush : public ::testing::Test {
 protected:
  // Load must follow Use, as it reads through PlayerPrefs. The tests count from zero after this,
  // so they also rely on Load neither writing nor flushing.
  ProgressFlush() {
    PlayerPrefs::Use(&store_);
    Preferences::Instance().Load();
  }
  ~ProgressFlush() override { PlayerPrefs::Use(nullptr); }

  CountingStore store_;
};

struct Setter {
  const char* name;
  std::function<void()> call;
};

class PrefsManagerSetter : public ProgressFlush, public ::testing::WithParamInterface<Setter> {};

// The two counts together fix the order: one flush, made after the write. Flushing first and
// writing second would also give one save but leave unsaved at 1.
TEST_P(PrefsManagerSetter, FlushesOnceAfterItsWrite) {
  GetParam().call();
  EXPECT_EQ(store_.saves, 1);
  EXPECT_EQ(store_.unsaved, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, PrefsManagerSetter,
    ::testing::Values(
        Setter{"TotalCash", [] { PrefsManager::setTotalCash(5); }},
        Setter{"CurrentLevel", [] { PrefsManager::setCurrentLevel(1); }},
        Setter{"LevelStatus", [] { PrefsManager::setCurrentLevelStatus(1, PrefsManager::unLocked); }},
        Setter{"LevelCompleteStatus",
               [] { PrefsManager::setLevelCompleteStatus(1, PrefsManager::completed); }},
        Setter{"LevelsStars", [] { PrefsManager::setLevelsStars(1, 3); }},
        Setter{"LevelBestTime", [] { PrefsManager::setLevelBestTime(1, 30); }},
        Setter{"SelectedGun", [] { PrefsManager::setSelectedGun(2); }},
        Setter{"GunStatus", [] { PrefsManager::setGunStatus(2, PrefsManager::unLocked); }},
        Setter{"FirstTimePlay", [] { PrefsManager::setFirstTimePlay(PrefsManager::no); }}),
    [](const auto& param) { return std::string(param.param.name); });

// The six writes are level 0's status, the current level, gun 1's status, the selected gun, the
// starting cash and the first-time marker. Adding a seeded value changes this count.
TEST_F(ProgressFlush, FirstRunSeedingFlushesEachOfItsSixWrites) {
  PrefsManager::SeedFirstRun();
  EXPECT_EQ(store_.saves, 6);
  EXPECT_EQ(store_.unsaved, 0);
}

TEST_F(ProgressFlush, PreferencesSettersAndSaveDoNotFlush) {
  Preferences& prefs = Preferences::Instance();
  prefs.Sound(1);
  prefs.Level(2);
  prefs.UnlockLevel(3);
  prefs.Score(4);
  prefs.Save();
  EXPECT_EQ(store_.saves, 0);
  // Left as a lower bound because each setter writes all four keys, so the exact number of writes
  // is not the point here.
  EXPECT_GT(store_.unsaved, 0);
}

TEST_F(ProgressFlush, PreferencesResetFlushesTheWipe) {
  // Leaves writes waiting, so the single flush below has to come from Reset and cover both them
  // and the wipe.
  Preferences::Instance().Score(9);
  Preferences::Instance().Reset();
  EXPECT_EQ(store_.saves, 1);
  EXPECT_EQ(store_.unsaved, 0);
  EXPECT_FALSE(store_.HasKey("_score"));
}

TEST_F(ProgressFlush, SetAdsStatusStoresTheFlagWithoutFlushing) {
  PreferenceManager::SetAdsStatus(1);
  EXPECT_EQ(store_.GetInt("RemoveAds", 0), 1);
  EXPECT_EQ(store_.saves, 0);
  EXPECT_EQ(store_.unsaved, 1);
}

// With the real file: a PrefsManager write carries the unflushed writes to disk.
class ProgressFlushToFile : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder, and the removal clears what an earlier process with the same id may have left.
  ProgressFlushToFile()
      : folder_(std::filesystem::temp_directory_path() /
                ("hunt-progress-flush-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(folder_);
  }
  ~ProgressFlushToFile() override {
    PlayerPrefs::Use(nullptr);
    std::error_code error;
    // The overload with an error code reports failure without throwing; an exception leaving a
    // destructor would end the whole test run.
    std::filesystem::remove_all(folder_, error);
  }

  // Each call opens a separate store on the same file, so a reopened one shows what reached the
  // disk and not what an earlier store held in memory.
  std::unique_ptr<PreferenceStore> Open() const {
    return platform::SqlitePreferenceStore::Open(folder_ / "prefs.sqlite3");
  }

  std::filesystem::path folder_;
};

TEST_F(ProgressFlushToFile, UnflushedWritesReachTheFileWithTheNextPrefsManagerWrite) {
  {
    auto store = Open();
    PlayerPrefs::Use(store.get());
    Preferences::Instance().Load();
    Preferences::Instance().Score(70);
    PreferenceManager::SetAdsStatus(1);
    // Detaches PlayerPrefs before the unique_ptr destroys the store at the end of the block.
    PlayerPrefs::Use(nullptr);
  }
  // Closing the first store did not flush it, so its writes are gone. This makes the second half
  // meaningful: the values found there cannot come from the first.
  EXPECT_FALSE(Open()->HasKey("RemoveAds"));

  {
    auto store = Open();
    PlayerPrefs::Use(store.get());
    PreferenceManager::SetAdsStatus(1);
    Preferences::Instance().Score(70);
    // The only flushing call in this block. It saves the whole store, so the ads flag and the
    // score written before it reach the file too.
    PrefsManager::setCurrentLevel(2);
    PlayerPrefs::Use(nullptr);
  }
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("RemoveAds"), 1);
  EXPECT_EQ(reopened->GetInt("_score"), 70);
  EXPECT_EQ(reopened->GetInt("CurrentLevel"), 2);
}

}  // namespace
}  // namespace game
