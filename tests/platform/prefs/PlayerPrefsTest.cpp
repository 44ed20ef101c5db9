/*
 * Checks that the static PlayerPrefs calls go to whichever store was installed last, and to a
 * built-in one after nullptr. The tests own their stores and install them by pointer, so each must
 * be uninstalled before it is destroyed. Values are written on one side and read on the other to
 * show that both see the same data. The last test covers batches, which put off a requested save
 * until the outermost scope closes.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/CrashingStore.h"

namespace platform {
namespace {

// Puts the built-in store back whatever the test does.
class InstalledStore {
 public:
  // Declare the store before this object: locals are destroyed in reverse order, so the store is
  // uninstalled while it still exists.
  explicit InstalledStore(PreferenceStore& store) { PlayerPrefs::Use(&store); }
  ~InstalledStore() { PlayerPrefs::Use(nullptr); }
  // A copy's destructor would put the built-in store back while the first object was still in use.
  InstalledStore(const InstalledStore&) = delete;
  InstalledStore& operator=(const InstalledStore&) = delete;
};

// Drops every write and answers each read with the caller's default, so a false from Save can be
// traced through PlayerPrefs.
class RefusingStore final : public PreferenceStore {
 public:
  int GetInt(std::string_view, int defaultValue) const override { return defaultValue; }
  std::string GetString(std::string_view, std::string_view defaultValue) const override {
    return std::string(defaultValue);
  }
  bool HasKey(std::string_view) const override { return false; }
  void SetInt(std::string_view, int) override {}
  void SetString(std::string_view, std::string_view) override {}
  void DeleteKey(std::string_view) override {}
  void DeleteAll() override {}
  bool Save() override { return false; }
};

TEST(PlayerPrefs, EveryCallReachesTheInstalledStore) {
  MemoryPreferenceStore store;
  // Written before installation and directly, so its later disappearance proves that DeleteKey
  // reached this very object.
  store.SetInt("gone later", 1);
  InstalledStore installed(store);
  EXPECT_EQ(&PlayerPrefs::Store(), &store);

  PlayerPrefs::SetInt("number", 4);
  PlayerPrefs::SetString("text", "four");
  PlayerPrefs::DeleteKey("gone later");
  EXPECT_EQ(store.GetInt("number"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("number"), 4);
  EXPECT_EQ(PlayerPrefs::GetString("text"), "four");
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetString("absent", "dflt"), "dflt");
  EXPECT_TRUE(PlayerPrefs::HasKey("text"));
  EXPECT_FALSE(store.HasKey("gone later"));

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(store.HasKey("number"));
}

TEST(PlayerPrefs, SaveReportsWhatTheStoreReports) {
  RefusingStore refusing;
  InstalledStore installed(refusing);
  EXPECT_FALSE(PlayerPrefs::Save());
}

TEST(PlayerPrefs, UsingNullptrFallsBackToABuiltInStoreThatWorks) {
  MemoryPreferenceStore store;
  // Calls Use directly because the switch back to nullptr is itself under test.
  PlayerPrefs::Use(&store);
  PlayerPrefs::Use(nullptr);

  EXPECT_NE(&PlayerPrefs::Store(), &store);
  PlayerPrefs::SetInt("built-in", 2);
  EXPECT_EQ(PlayerPrefs::GetInt("built-in"), 2);
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(store.HasKey("built-in"));
  // The built-in store is not owned by this test, so the key is removed rather than left for later
  // ones.
  PlayerPrefs::DeleteAll();
}

// Saves inside nested batches wait for the outermost one's end, which saves
// once, and only when a save was asked for.
TEST(PlayerPrefs, ABatchSavesOnceAtTheEndOfTheOutermostOne) {
  testsupport::CrashingStore store(MemoryPreferenceStore{}, 2);
  InstalledStore installed(store);
  {
    const PlayerPrefs::Batch outer;
    {
      const PlayerPrefs::Batch inner;
      PlayerPrefs::SetInt("price", 1);
      // Inside a batch Save returns true although the write is still pending.
      EXPECT_TRUE(PlayerPrefs::Save());
    }
    PlayerPrefs::SetInt("gun", 2);
    EXPECT_TRUE(PlayerPrefs::Save());
    // The inner batch has ended by now, with a save requested inside it, and still nothing was
    // written.
    EXPECT_FALSE(store.saved().HasKey("price")) << "nothing is saved before the outermost batch ends";
  }
  EXPECT_EQ(store.saved().GetInt("price"), 1);
  EXPECT_EQ(store.saved().GetInt("gun"), 2);
  // Set outside any batch and without a Save, so the empty batch below would be the only thing
  // that could save it.
  PlayerPrefs::SetInt("unsaved", 3);
  { const PlayerPrefs::Batch unused; }
  EXPECT_FALSE(store.saved().HasKey("unsaved")) << "a batch where no save was asked for saves nothing";
}

}  // namespace
}  // namespace platform
