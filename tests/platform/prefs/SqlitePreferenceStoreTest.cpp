// What only the file-backed store does: all-or-nothing saves, odd rows a user
// may have typed into the file, and recovery from files it cannot use.

#include "support/TempDir.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Base for the fixture's folder. Each test builds a new fixture object, so the files one test
// leaves behind are never seen by the next.
class TempFolder : public testsupport::TempDir {
 public:
  TempFolder() : testsupport::TempDir("hunt-prefs-sqlite") {}
};


// A second connection to the file, as another program or the user would open it.
class RawDb {
 public:
  explicit RawDb(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawDb() { sqlite3_close(db_); }
  // A copy would share the handle, and both destructors would then close it.
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;

  // Runs one or several statements. ASSERT_EQ needs a void function and returns only from here, so
  // after a failure the calling test still goes on.
  void Exec(const std::string& sql) {
    char* error = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
  }

  // The first column of every row, as text.
  std::vector<std::string> Column(const std::string& sql) {
    std::vector<std::string> values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return {"<error>"};
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      // SQLite hands back a null pointer for a NULL value, and a std::string cannot be built from
      // one. The text is copied because the pointer lasts only until the next step.
      values.emplace_back(text ? text : "<null>");
    }
    sqlite3_finalize(statement);
    return values;
  }

  std::vector<std::string> Keys() { return Column("SELECT key FROM prefs ORDER BY key"); }

 private:
  sqlite3* db_ = nullptr;
};

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // anything else opens the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Open may answer with a memory store when it cannot use the path, so tests ask for the real type.
// The pointer form of the cast gives null on a mismatch instead of throwing.
bool IsFileBacked(const PreferenceStore& store) {
  return dynamic_cast<const SqlitePreferenceStore*>(&store) != nullptr;
}

class SqliteStore : public ::testing::Test {
 protected:
  fs::path file() const { return folder_.path() / "prefs.sqlite3"; }
  std::unique_ptr<PreferenceStore> Open() const { return SqlitePreferenceStore::Open(file()); }

  // Files beside the store's own (and its journal files).
  std::vector<fs::path> Strangers() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      if (name != "prefs.sqlite3" && name != "prefs.sqlite3-wal" && name != "prefs.sqlite3-shm") {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  TempFolder folder_;
};

TEST_F(SqliteStore, OpenMakesTheMissingFoldersAndAWalFile) {
  const fs::path nested = folder_.path() / "a" / "b" / "prefs.sqlite3";
  auto store = SqlitePreferenceStore::Open(nested);
  ASSERT_TRUE(IsFileBacked(*store));
  store->SetInt("k", 1);
  ASSERT_TRUE(store->Save());
  EXPECT_TRUE(fs::is_regular_file(nested));
  // WAL mode is recorded in the database file itself, so a fresh connection reports it without
  // having set it.
  EXPECT_EQ(RawDb(nested).Column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST_F(SqliteStore, ChangesNotSavedBeforeClosingAreNotInTheFile) {
  {
    // The inner scope destroys the store with one change still pending. Closing must drop that
    // change, not write it.
    auto store = Open();
    store->SetInt("saved", 1);
    ASSERT_TRUE(store->Save());
    store->SetInt("unsaved", 2);
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("saved"), 1);
  EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(SqliteStore, SaveWithNothingPendingDoesNotTouchTheFile) {
  auto store = Open();
  store->SetInt("k", 1);
  ASSERT_TRUE(store->Save());
  RawDb other(file());
  other.Exec("BEGIN IMMEDIATE");  // any write attempt would now fail

  LogCapture capture;
  EXPECT_TRUE(store->Save());
  EXPECT_TRUE(capture.Lines().empty());
  other.Exec("ROLLBACK");
}

// A set of changes run by each SqliteSaveBatch test on top of the baseline. keysAfter must be in
// key order, because it is compared with Keys(), which sorts.
struct Batch {
  const char* name;
  void (*act)(PreferenceStore& store);
  std::vector<std::string> keysAfter;
};

// Starting from kept1 and kept2, the first batch adds, overwrites and deletes, leaving added and
// kept1. The second clears everything and then writes, so a save that kept only part of it would
// show either old keys or none.
const Batch kBatches[] = {
    {"SingleKeys",
     [](PreferenceStore& store) {
       store.SetInt("added", 3);
       store.SetString("kept1", "changed");
       store.DeleteKey("kept2");
     },
     {"added", "kept1"}},
    {"DeleteAllThenAWrite",
     [](PreferenceStore& store) {
       store.DeleteAll();
       store.SetInt("added", 3);
     },
     {"added"}},
};

class SqliteSaveBatch : public SqliteStore, public ::testing::WithParamInterface<Batch> {
 protected:
  std::unique_ptr<PreferenceStore> OpenWithBaseline() {
    auto store = Open();
    store->SetInt("kept1", 1);
    store->SetInt("kept2", 2);
    // EXPECT rather than ASSERT, since ASSERT returns nothing and cannot be used in a function
    // that gives back a value.
    EXPECT_TRUE(store->Save());
    return store;
  }
};

TEST_P(SqliteSaveBatch, WriteLockHeldElsewhereFailsTheWholeBatchAndALaterSaveWritesIt) {
  auto store = OpenWithBaseline();
  GetParam().act(*store);
  RawDb other(file());
  // BEGIN IMMEDIATE takes the write lock at once, without changing any row. Readers are not
  // blocked, but the store cannot start its own write until the ROLLBACK below.
  other.Exec("BEGIN IMMEDIATE");

  LogCapture capture;
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(capture.Count("could not save"), 1u);
  EXPECT_EQ(other.Keys(), (std::vector<std::string>{"kept1", "kept2"}));
  EXPECT_EQ(store->GetInt("added"), 3);  // still visible, still pending

  other.Exec("ROLLBACK");
  // No setter is called again before this save, so the keys it writes can only come from the
  // changes the failed save left pending.
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(other.Keys(), GetParam().keysAfter);
  store.reset();
  EXPECT_EQ(Open()->GetInt("added"), 3);
}

// The lock test stops a save before its first write. Here the save gets partway, so only a
// rollback of the statements that already ran can leave the baseline as it was.
TEST_P(SqliteSaveBatch, AWriteRefusedMidwayLeavesNothingOfTheBatchInTheFile) {
  auto store = OpenWithBaseline();
  RawDb other(file());
  // RAISE(ABORT) undoes just the refused insert and leaves the surrounding transaction open, so
  // undoing the earlier writes is up to the store.
  other.Exec(
      "CREATE TRIGGER refuse_last BEFORE INSERT ON prefs WHEN NEW.key = 'zz last' "
      "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
  GetParam().act(*store);
  store->SetInt("zz last", 9);  // sorts after the rest of the batch, so they run first

  LogCapture capture;
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(capture.Count("refused by the test"), 1u);
  EXPECT_EQ(other.Keys(), (std::vector<std::string>{"kept1", "kept2"}));

  other.Exec("DROP TRIGGER refuse_last");
  ASSERT_TRUE(store->Save());
  std::vector<std::string> expected = GetParam().keysAfter;
  // Appending keeps the list sorted, as "zz last" comes after both added and kept1.
  expected.push_back("zz last");
  EXPECT_EQ(other.Keys(), expected);
}

INSTANTIATE_TEST_SUITE_P(Batches, SqliteSaveBatch, ::testing::ValuesIn(kBatches),
                         [](const auto& param) { return std::string(param.param.name); });

// A value the store cannot hand out as an int or as text, with the words its warning must contain.
struct OddRow {
  const char* name;
  const char* sqlValue;  // a literal, as someone editing the file would type it
  const char* described;
};

// The integers sit just past either end of the 32-bit range, which runs from -2147483648 to
// 2147483647, and one lies far above it, where cutting to 32 bits would give 0.
const OddRow kOddRows[] = {
    {"IntegerJustAboveTheIntRange", "2147483648", "2147483648, outside the 32-bit range"},
    {"IntegerOfTwoToTheForty", "1099511627776", "1099511627776, outside the 32-bit range"},
    {"IntegerBelowTheIntRange", "-2147483649", "-2147483649, outside the 32-bit range"},
    {"RealNumber", "1.5", "real number 1.5"},
    {"Blob", "x'00ff'", "blob of 2 bytes"},
    {"Null", "NULL", "NULL"},
};

class SqliteOddRow : public SqliteStore, public ::testing::WithParamInterface<OddRow> {
 protected:
  void SetUp() override {
    RawDb raw(file());
    // The value column has no type and no NOT NULL, so SQLite keeps each literal as the kind it
    // was typed and accepts the NULL row. The connection closes with SetUp, before the store
    // opens.
    raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value)");
    raw.Exec(std::string("INSERT INTO prefs VALUES('odd', ") + GetParam().sqlValue + "), ('fine', 5)");
  }
};

TEST_P(SqliteOddRow, LoadsAsTheDefaultWithOneWarningAndTheRestStillLoads) {
  LogCapture capture;
  auto store = Open();
  ASSERT_TRUE(IsFileBacked(*store));
  // The key counts as present although neither getter can read it. The load and both reads
  // together may name it in the log only once.
  EXPECT_TRUE(store->HasKey("odd"));
  EXPECT_EQ(store->GetInt("odd", -7), -7);
  EXPECT_EQ(store->GetString("odd", "fallback"), "fallback");
  EXPECT_EQ(store->GetInt("fine"), 5);
  EXPECT_EQ(capture.Count("\"odd\""), 1u);
  EXPECT_TRUE(capture.Contains(GetParam().described)) << "log: " << ::testing::PrintToString(capture.Texts());
}

// Saving another key must not rewrite or drop the odd row. Only a write to that very key replaces
// it, and the next load then has nothing to warn about.
TEST_P(SqliteOddRow, IsLeftInTheFileUntilTheGameWritesThatKey) {
  RawDb raw(file());
  const auto typeBefore = raw.Column("SELECT typeof(value) FROM prefs WHERE key = 'odd'");
  {
    auto store = Open();
    store->SetInt("other", 1);
    ASSERT_TRUE(store->Save());
  }
  EXPECT_EQ(raw.Column("SELECT typeof(value) FROM prefs WHERE key = 'odd'"), typeBefore);

  {
    auto store = Open();
    store->SetInt("odd", 3);
    ASSERT_TRUE(store->Save());
  }
  LogCapture capture;
  EXPECT_EQ(Open()->GetInt("odd"), 3);
  EXPECT_EQ(capture.Count("\"odd\""), 0u);
}

INSTANTIATE_TEST_SUITE_P(Values, SqliteOddRow, ::testing::ValuesIn(kOddRows),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SqliteStore, TextUnderAKeyReadAsIntGivesTheDefaultWithOneWarning) {
  RawDb(file()).Exec(
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
      "INSERT INTO prefs VALUES('PlayerTotalCash', 'lots')");
  LogCapture capture;
  auto store = Open();
  EXPECT_EQ(store->GetInt("PlayerTotalCash", 0), 0);
  EXPECT_EQ(store->GetInt("PlayerTotalCash", 0), 0);
  EXPECT_EQ(store->GetString("PlayerTotalCash"), "lots");
  EXPECT_EQ(capture.Count("PlayerTotalCash"), 1u);
}

// SQLite allows NULL in a text primary key not declared NOT NULL, and a blob stays a blob in a
// text column. Both rows can therefore exist, and each gets its own warning.
TEST_F(SqliteStore, ARowWhoseKeyIsNotTextIsSkippedWithAWarning) {
  RawDb(file()).Exec(
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
      "INSERT INTO prefs VALUES(x'01', 5), (NULL, 6), ('fine', 7)");
  LogCapture capture;
  auto store = Open();
  ASSERT_TRUE(IsFileBacked(*store));
  EXPECT_EQ(store->GetInt("fine"), 7);
  EXPECT_EQ(capture.Count("key is not text"), 2u);
}

// Bad files: each maker writes one into `file`.
std::string RealDatabase(const fs::path& file) {
  {
    RawDb raw(file);
    raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    raw.Exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO prefs SELECT 'key' || i, hex(zeroblob(100)) FROM n");
  }
  return ReadBytes(file);
}

// Eight digits, six digits and an optional counter. The whole name has to match, so a journal
// moved aside, ending in -wal or -shm, does not.
const std::regex kAsideName(R"(prefs\.sqlite3\.corrupt-\d{8}-\d{6}(-\d+)?)");

// The seed is fixed, so every run gets the same bytes and a failure can be repeated.
std::string Garbage(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

struct BadFile {
  const char* name;
  void (*make)(const fs::path& file);
};

// Some of these are not databases or are damaged ones. The last two are sound databases whose
// prefs is unusable: one table lacks the key and value columns, and the view has them but is no
// table.
const BadFile kBadFiles[] = {
    {"GarbageBytes", [](const fs::path& file) { WriteBytes(file, Garbage(4096)); }},
    {"PlainText", [](const fs::path& file) { WriteBytes(file, "these bytes are not a store\n"); }},
    {"TruncatedToHalf",
     [](const fs::path& file) {
       const std::string bytes = RealDatabase(file);
       WriteBytes(file, bytes.substr(0, bytes.size() / 2));
     }},
    {"TruncatedInsideTheHeader",
     [](const fs::path& file) { WriteBytes(file, RealDatabase(file).substr(0, 60)); }},
    {"WrongHeader",
     [](const fs::path& file) { WriteBytes(file, "not a database!!" + RealDatabase(file).substr(16)); }},
    {"DamagedPage",
     [](const fs::path& file) {
       std::string bytes = RealDatabase(file);
       // Overwrites bytes 8192 to 12287, the third page when pages are 4096 bytes, and leaves the
       // header and the file's length alone.
       bytes.replace(4096 * 2, 4096, 4096, '\xff');
       WriteBytes(file, bytes);
     }},
    {"PrefsTableOfAnotherShape",
     [](const fs::path& file) { RawDb(file).Exec("CREATE TABLE prefs(name, data)"); }},
    {"PrefsIsAView",
     [](const fs::path& file) { RawDb(file).Exec("CREATE VIEW prefs AS SELECT 1 AS key, 2 AS value"); }},
};

class SqliteBadFile : public SqliteStore, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SqliteBadFile, IsMovedAsideIntactAndAFreshStoreTakesItsPlace) {
  GetParam().make(file());
  // Read before Open, which moves the file away and puts a new one under the same name.
  const std::string original = ReadBytes(file());

  LogCapture capture;
  auto store = Open();
  ASSERT_TRUE(IsFileBacked(*store));
  EXPECT_FALSE(store->HasKey("key1"));

  const auto strangers = Strangers();
  ASSERT_EQ(strangers.size(), 1u);
  const fs::path aside = strangers[0];
  EXPECT_TRUE(std::regex_match(aside.filename().string(), kAsideName)) << aside;
  EXPECT_TRUE(ReadBytes(aside) == original) << "the bytes moved aside differ from the bad file";
  EXPECT_EQ(capture.Count("is corrupt"), 1u);
  EXPECT_TRUE(capture.Contains(aside.string())) << ::testing::PrintToString(capture.Texts());

  store->SetInt("after", 1);
  ASSERT_TRUE(store->Save());
  store.reset();
  EXPECT_EQ(Open()->GetInt("after"), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SqliteStore, JournalFilesOfABadFileMoveAsideWithIt) {
  WriteBytes(file(), Garbage(4096));
  WriteBytes(fs::path(file().string() + "-wal"), "wal bytes");
  WriteBytes(fs::path(file().string() + "-shm"), "shm bytes");

  auto store = Open();
  ASSERT_TRUE(IsFileBacked(*store));
  const auto strangers = Strangers();
  ASSERT_EQ(strangers.size(), 3u) << ::testing::PrintToString(strangers);
  fs::path aside;
  // Directory order is unspecified, so the main file is found by its name, and the journals are
  // then looked up by adding their suffixes to it.
  for (const auto& path : strangers) {
    if (std::regex_match(path.filename().string(), kAsideName)) aside = path;
  }
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(ReadBytes(fs::path(aside.string() + "-wal")), "wal bytes");
  EXPECT_TRUE(fs::exists(fs::path(aside.string() + "-shm")));  // a cache of the WAL, no data of its own
}

// Both opens can fall within the same second and so get the same time stamp. The second name must
// still differ, or the first file would be lost.
TEST_F(SqliteStore, ASecondBadFileNeverReplacesTheFirstOneMovedAside) {
  WriteBytes(file(), "first bad file");
  Open().reset();
  WriteBytes(file(), "second bad file");
  Open().reset();

  std::vector<std::string> contents;
  for (const auto& path : Strangers()) contents.push_back(ReadBytes(path));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first bad file", "second bad file"}));
}

// SQLite takes a file of zero bytes as a database with no tables, so this is not treated as
// corrupt.
TEST_F(SqliteStore, AnEmptyFileIsAnEmptyStoreAndIsKeptInPlace) {
  WriteBytes(file(), "");
  LogCapture capture;
  auto store = Open();
  ASSERT_TRUE(IsFileBacked(*store));
  EXPECT_TRUE(Strangers().empty());
  EXPECT_EQ(capture.Count("is corrupt"), 0u);
  store->SetString("k", "v");
  ASSERT_TRUE(store->Save());
  store.reset();
  EXPECT_EQ(Open()->GetString("k"), "v");
}

TEST_F(SqliteStore, AFolderAtThePathGivesAMemoryStoreAndIsLeftAlone) {
  fs::create_directories(file());
  WriteBytes(file() / "inside.txt", "keep me");

  LogCapture capture;
  auto store = Open();
  EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(store.get()), nullptr);
  EXPECT_EQ(capture.Count("cannot use"), 1u);
  store->SetInt("k", 1);
  EXPECT_FALSE(store->Save()) << "nothing the run changes is kept, and a save says so";
  EXPECT_EQ(ReadBytes(file() / "inside.txt"), "keep me");
  // Counts the folder's entries: only inside.txt may be there, with no journal or new store beside
  // it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file()), fs::directory_iterator()), 1);
  EXPECT_TRUE(Strangers().empty());
}

// What stands in the file's place is named, so the player knows what to mend.
TEST_F(SqliteStore, WhatStandsWhereTheFileShouldBeIsNamed) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& file, const fs::path& elsewhere);
    std::string says;
  };
  // The folder "unplugged" is never made, so the link dangles, and a store that followed it would
  // create something there.
  const fs::path elsewhere = folder_.path() / "unplugged" / "prefs.sqlite3";
  for (const Case& c : {
           Case{"a folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); },
                "it is a folder, not a regular file"},
           Case{"a link to nothing",
                [](const fs::path& file, const fs::path& target) { fs::create_symlink(target, file); },
                "it is a link to " + elsewhere.string() + ", which does not exist"},
           Case{"a pipe", [](const fs::path& file, const fs::path&) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
                "it is not a regular file"},
       }) {
    c.make(file(), elsewhere);
    LogCapture capture;
    auto store = Open();
    EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(store.get()), nullptr) << c.what;
    EXPECT_TRUE(capture.Contains(file().string() + ": " + c.says + "; running on a memory store")) << c.what;
    EXPECT_FALSE(fs::exists(elsewhere)) << c.what << ": nothing is made through a link";
    // Removes the empty folder, the link itself or the pipe, so the next case can use the same
    // path.
    fs::remove(file());
  }
}

// A deep home folder can give a path longer than SQLite opens; the log says
// so rather than that the file cannot be opened.
TEST_F(SqliteStore, APathTooLongToOpenIsNamedAsSuch) {
  // Each name stays under the usual 255-byte limit for one file name, while the whole path passes
  // 560 bytes, so only its total length is at fault.
  const fs::path deep = folder_.path() / std::string(200, 'd') / std::string(200, 'd') / std::string(150, 'd');
  LogCapture capture;
  auto store = SqlitePreferenceStore::Open(deep / "prefs.sqlite3");
  EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(store.get()), nullptr);
  EXPECT_TRUE(capture.Contains("its path is " + std::to_string((deep / "prefs.sqlite3").string().size()) +
                               " bytes long, and the store opens paths of up to "))
      << capture.Texts().front();
  EXPECT_FALSE(fs::exists(deep)) << "no folder is made for a file that cannot be opened";
}

TEST_F(SqliteStore, AFileWhereAFolderShouldBeGivesAMemoryStoreAndIsLeftAlone) {
  const fs::path blocker = folder_.path() / "blocker";
  WriteBytes(blocker, "not a folder");

  LogCapture capture;
  auto store = SqlitePreferenceStore::Open(blocker / "prefs.sqlite3");
  EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(store.get()), nullptr);
  EXPECT_EQ(capture.Count("cannot use"), 1u);
  EXPECT_EQ(ReadBytes(blocker), "not a folder");
}

}  // namespace
}  // namespace platform
