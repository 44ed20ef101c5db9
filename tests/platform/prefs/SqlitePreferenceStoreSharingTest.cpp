// The store when it is not alone: another process holding the write lock,
// copies starting together, a wrong-typed stored value, a broken journal
// beside the file.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/LockingProcess.h"
#include "support/TempDir.h"

namespace {

using platform::SqlitePreferenceStore;
using testsupport::ChildProcess;
using testsupport::LockingProcess;

TEST(SqliteStoreSharing, ALockHeldByAnotherProcessNamesItAndTheChangeIsSavedAtTheNextSave) {
  testsupport::TempDir dir("hunt-prefs-lock");
  const auto file = dir.path() / "prefs.sqlite3";
  auto store = SqlitePreferenceStore::Open(file, {.busyTimeoutMs = 50});
  store->SetInt("Kept", 7);
  ASSERT_TRUE(store->Save());

  LockingProcess other(file);
  ASSERT_TRUE(other.holding());
  platform::LogCapture log;
  store->SetInt("Pending", 1);
  EXPECT_FALSE(store->Save());
  EXPECT_TRUE(log.Contains("locked by process " + std::to_string(other.pid()))) << log.Texts().front();
  EXPECT_TRUE(log.Contains("they stay pending for the next save"));

  other.Release();
  EXPECT_TRUE(store->Save());
  store.reset();
  auto reopened = SqlitePreferenceStore::Open(file);
  EXPECT_EQ(reopened->GetInt("Pending"), 1);
  EXPECT_EQ(reopened->GetInt("Kept"), 7);
}

TEST(SqliteStoreSharing, ASaveWaitsForAShortLockAndSucceeds) {
  testsupport::TempDir dir("hunt-prefs-wait");
  const auto file = dir.path() / "prefs.sqlite3";
  auto store = SqlitePreferenceStore::Open(file, {.busyTimeoutMs = 10000});
  ASSERT_TRUE(store->Save());
  LockingProcess other(file);
  ASSERT_TRUE(other.holding());
  store->SetInt("AfterTheWait", 3);
  // The other copy lets go while this save waits: it must not fail.
  std::thread letGo([&other] { other.Release(); });
  EXPECT_TRUE(store->Save());
  letGo.join();
}

TEST(SqliteStoreSharing, AnIntegerReadAsTextWarnsOnceAndAskingItsKindDoesNot) {
  testsupport::TempDir dir("hunt-prefs-type");
  const auto file = dir.path() / "prefs.sqlite3";
  {
    auto store = SqlitePreferenceStore::Open(file);
    store->SetString("CurrentLevel", "three");
    store->SetInt("Name", 4);
    ASSERT_TRUE(store->Save());
  }
  auto store = SqlitePreferenceStore::Open(file);
  platform::LogCapture log;
  EXPECT_EQ(store->GetString("Name", "x"), "x");
  EXPECT_EQ(store->GetString("Name", "x"), "x");
  EXPECT_EQ(log.Count("\"Name\""), 1U);
  EXPECT_TRUE(log.Contains("holds an integer where text is read"));
  EXPECT_EQ(store->GetInt("CurrentLevel", 1), 1);
  EXPECT_EQ(store->KindOf("CurrentLevel"), platform::PreferenceStore::Kind::Text);
  EXPECT_EQ(log.Lines().size(), 2U) << "asking what a key holds is no wrong read";
}

TEST(SqliteStoreSharing, AJournalThatIsAFolderIsNamedAtOpen) {
  testsupport::TempDir dir("hunt-prefs-shm");
  const auto file = dir.path() / "prefs.sqlite3";
  SqlitePreferenceStore::Open(file).reset();
  std::filesystem::create_directory(dir.path() / "prefs.sqlite3-shm");
  platform::LogCapture log;
  auto store = SqlitePreferenceStore::Open(file);
  EXPECT_TRUE(log.Contains((dir.path() / "prefs.sqlite3-shm").string() + " beside it is not a regular file"))
      << log.Texts().front();
}

// What `run` answers, run as a user the permissions hold for: as root (who
// writes anywhere) it runs in a child process as nobody.
std::string AsAPlayer(const std::function<std::string()>& run) {
  if (geteuid() != 0) return run();
  return ChildProcess::Answer([&run] { return ChildProcess::AsAPlayer() ? run() : "cannot become nobody"; });
}

// What opening `file` logs, run as a player.
std::string OpenLogAsAPlayer(const std::filesystem::path& file) {
  return AsAPlayer([&file] {
    platform::LogCapture log;
    SqlitePreferenceStore::Open(file).reset();
    std::string text;
    for (const std::string& line : log.Texts()) text += line + "\n";
    return text;
  });
}

constexpr auto kReadOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                           std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec;

TEST(SqliteStoreSharing, AFolderOrFileThatCannotBeWrittenIsNamed) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    bool fileExists;
    bool folderWritable;
    const char* says;  // after the folder or the file's name
  };
  for (const Case& c : {Case{"a new file in a read-only folder", false, false, "folder"},
                        Case{"a file in a read-only folder", true, false, "folder"},
                        Case{"a read-only file", true, true, "file"}}) {
    testsupport::TempDir dir("hunt-prefs-ro");
    const fs::path folder = dir.path() / "store";
    const fs::path file = folder / "prefs.sqlite3";
    fs::create_directory(folder);
    if (c.fileExists) SqlitePreferenceStore::Open(file).reset();
    // Everyone may reach the folder (the open may run as nobody); only its mode says who writes.
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(folder, c.folderWritable ? fs::perms::all : kReadOnly);
    if (c.fileExists) fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string log = OpenLogAsAPlayer(file);
    fs::permissions(folder, fs::perms::owner_all);
    const std::string expected = std::string(c.says) == "folder"
                                     ? "the folder " + folder.string() + " is not writable: Permission denied"
                                     : "the file is not writable: Permission denied";
    EXPECT_NE(log.find(expected), std::string::npos) << c.what << " logged: " << log;
    EXPECT_EQ(log.find("not an error"), std::string::npos) << c.what << " logged: " << log;
  }
}

// A store holding some progress, closed cleanly.
void SaveSomeProgress(const std::filesystem::path& file) {
  auto store = SqlitePreferenceStore::Open(file);
  store->SetInt("PlayerTotalCash", 4200);
  store->SetString("SetGun2Status", "Unlocked");
  ASSERT_TRUE(store->Save());
}

// A run on `file`: what it reads of that progress, whether its save goes
// through, then what it logged, a line each.
std::string PlayOn(const std::filesystem::path& file) {
  platform::LogCapture log;
  auto store = SqlitePreferenceStore::Open(file);
  std::string text = std::to_string(store->GetInt("PlayerTotalCash", -1)) + " " +
                     store->GetString("SetGun2Status", "absent") + " ";
  store->SetInt("PlayerTotalCash", 1);
  text += store->Save() ? "saved" : "not saved";
  for (const std::string& line : log.Texts()) text += "\n" + line;
  return text;
}

// A store the player may read but not write (a read-only folder, file or
// disk) still holds their progress: the run plays on it in memory.
TEST(SqliteStoreSharing, AFileThatCannotBeWrittenStillGivesItsValuesToTheRun) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    bool folderWritable;
  };
  for (const Case& c : {Case{"a file in a read-only folder", false}, Case{"a read-only file", true}}) {
    testsupport::TempDir dir("hunt-prefs-ro-read");
    const fs::path folder = dir.path() / "store";
    const fs::path file = folder / "prefs.sqlite3";
    fs::create_directory(folder);
    SaveSomeProgress(file);
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(folder, c.folderWritable ? fs::perms::all : kReadOnly);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string seen = AsAPlayer([&file] { return PlayOn(file); });
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(seen.substr(0, seen.find('\n')), "4200 Unlocked not saved") << c.what << ": " << seen;
    EXPECT_NE(seen.find("holding its 2 stored value(s)"), std::string::npos) << c.what << ": " << seen;
    fs::permissions(file, fs::perms::owner_all);
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("PlayerTotalCash"), 4200) << c.what << ": the file is untouched";
  }
}

// On a full disk the store's -shm file cannot be made, so the file cannot be
// opened to write; its values are still read.
TEST(SqliteStoreSharing, AStoreOnAFullDiskStillGivesItsValuesToTheRun) {
  testsupport::TempDir dir("hunt-prefs-full");
  const auto file = dir.path() / "prefs.sqlite3";
  SaveSomeProgress(file);
  // A disk with no room left, as a child process meets it: no file may grow.
  const std::string seen =
      ChildProcess::Answer([&file] { return ChildProcess::LimitFileSize(0) ? PlayOn(file) : "no size limit"; });
  EXPECT_EQ(seen.substr(0, seen.find('\n')), "4200 Unlocked not saved") << seen;
  EXPECT_NE(seen.find("holding its 2 stored value(s)"), std::string::npos) << seen;
  EXPECT_NE(seen.find(std::string(": ") + std::strerror(EFBIG) + " ("), std::string::npos)
      << "the system's reason is named: " << seen;
  EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("PlayerTotalCash"), 4200) << "the file is untouched";
}

// Six copies started at one moment on a file none has made yet: each must
// wait for the others' first writes rather than fall back to a memory store.
TEST(SqliteStoreSharing, CopiesStartedTogetherOnANewFileAllOpenItAndKeepTheirKeys) {
  constexpr int kCopies = 6;
  for (int round = 0; round < 5; ++round) {
    testsupport::TempDir dir("hunt-prefs-start");
    const auto file = dir.path() / "prefs.sqlite3";
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
      const pid_t pid = fork();
      if (pid == 0) {
        close(go[1]);
        char byte = 0;
        (void)!read(go[0], &byte, 1);  // all start when the parent lets go
        auto store = SqlitePreferenceStore::Open(file);
        store->SetInt("Copy" + std::to_string(copy), copy);
        const bool onFile = dynamic_cast<SqlitePreferenceStore*>(store.get()) != nullptr;
        _exit(onFile && store->Save() ? 0 : 1);
      }
      copies.push_back(pid);
    }
    close(go[0]);
    close(go[1]);
    for (const pid_t pid : copies) {
      int status = 0;
      waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    auto store = SqlitePreferenceStore::Open(file);
    for (int copy = 0; copy < kCopies; ++copy) EXPECT_EQ(store->GetInt("Copy" + std::to_string(copy), -1), copy);
  }
}

}  // namespace
