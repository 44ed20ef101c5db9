// The behaviour every preference store promises, run against each backend.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "support/TempDir.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, so no database file carries over from one scenario to the
// next.
class TempFolder : public testsupport::TempDir {
 public:
  TempFolder() : testsupport::TempDir("hunt-prefs-behaviour") {}
};


struct Backend {
  const char* name;
  // A plain function pointer, so the openers must be lambdas without captures. A backend that
  // keeps no file ignores the path.
  std::unique_ptr<PreferenceStore> (*open)(const fs::path& file);
  bool persists;  // a reopen reads the file again; otherwise the same object is kept
};

const Backend kBackends[] = {
    {"Memory", [](const fs::path&) -> std::unique_ptr<PreferenceStore> {
       // The return type is spelled out above because make_unique yields a pointer to the derived
       // type, and a lambda converts to a function pointer only when the types match exactly.
       return std::make_unique<MemoryPreferenceStore>();
     }, false},
    {"Sqlite", [](const fs::path& file) { return SqlitePreferenceStore::Open(file); }, true},
};

struct Absent {};
// The alternative held says which getter must return the value; the getter of the other type must
// return the caller's default.
struct Expect {
  std::string key;
  std::variant<Absent, int, std::string> value;
};

// The expected reads must hold both straight after act and after a save and reopen, so a scenario
// may not rely on either state.
struct Scenario {
  const char* name;
  void (*act)(PreferenceStore& store);
  std::vector<Expect> expected;
};

// The length is passed because construction from the bare literal would stop at the NUL and keep
// only "a".
const std::string kNulInside("a\0b", 3);
// The quote would end an SQL string literal if the text were pasted into a statement. It is used
// as a value and as a key, and must stay above kScenarios, which copies it during initialisation.
const std::string kSqlLooking = "x'); DROP TABLE prefs; --";

const Scenario kScenarios[] = {
    {"AbsentKeysReadAsTheCallersDefault", [](PreferenceStore&) {},
     {{"missing", Absent{}}, {"", Absent{}}}},
    {"IntsReadBackAndReadAsTheDefaultAsStrings",
     [](PreferenceStore& store) {
       // A stored zero has to differ from a missing key, so it must not come back as the default.
       store.SetInt("zero", 0);
       store.SetInt("answer", 42);
       store.SetInt("lowest", std::numeric_limits<int>::min());
       store.SetInt("highest", std::numeric_limits<int>::max());
     },
     {{"zero", 0},
      {"answer", 42},
      {"lowest", std::numeric_limits<int>::min()},
      {"highest", std::numeric_limits<int>::max()}}},
    {"StringsReadBackExactlyAndReadAsTheDefaultAsInts",
     [](PreferenceStore& store) {
       store.SetString("empty", "");
       // Text that looks like a number stays text: GetInt gives the default, not 12.
       store.SetString("digits", "12");
       store.SetString("quoted", kSqlLooking);
       store.SetString("unicode", "h\xc3\xa9llo \xe2\x9c\x93");
       store.SetString("nul", kNulInside);
       store.SetString(kSqlLooking, "odd key");
     },
     {{"empty", std::string()},
      {"digits", std::string("12")},
      {"quoted", kSqlLooking},
      {"unicode", std::string("h\xc3\xa9llo \xe2\x9c\x93")},
      {"nul", kNulInside},
      {kSqlLooking, std::string("odd key")}}},
    {"WritingAKeyAgainReplacesItsValueAndType",
     [](PreferenceStore& store) {
       // Changes the type in both directions, so a value left behind under the old type would be
       // noticed.
       store.SetInt("becomes text", 1);
       store.SetString("becomes text", "now text");
       store.SetString("becomes int", "x");
       store.SetInt("becomes int", 5);
       store.SetInt("twice", 1);
       store.SetInt("twice", 2);
     },
     {{"becomes text", std::string("now text")}, {"becomes int", 5}, {"twice", 2}}},
    {"DeleteKeyRemovesOnlyThatKey",
     [](PreferenceStore& store) {
       store.SetInt("gone", 1);
       store.SetString("kept", "yes");
       store.DeleteKey("gone");
       // Deleting a key that was never set must neither fail nor create it.
       store.DeleteKey("never there");
     },
     {{"gone", Absent{}}, {"kept", std::string("yes")}, {"never there", Absent{}}}},
    {"DeleteAllRemovesEveryKeyButNotLaterWrites",
     [](PreferenceStore& store) {
       store.SetInt("a", 1);
       store.SetString("b", "two");
       store.DeleteAll();
       store.SetInt("after", 3);
     },
     {{"a", Absent{}}, {"b", Absent{}}, {"after", 3}}},
    {"DeleteKeyAfterASaveRemovesTheSavedKey",
     [](PreferenceStore& store) {
       store.SetInt("gone", 1);
       store.SetInt("kept", 2);
       // A failed assertion leaves only this lambda, and the test then carries on with its own
       // checks.
       ASSERT_TRUE(store.Save());
       // The key has already been saved, so dropping a pending write is not enough; the deletion
       // must still hold after the next save and reopen.
       store.DeleteKey("gone");
     },
     {{"gone", Absent{}}, {"kept", 2}}},
    {"DeleteAllAfterASaveRemovesTheSavedKeys",
     [](PreferenceStore& store) {
       store.SetInt("a", 1);
       store.SetString("b", "two");
       ASSERT_TRUE(store.Save());
       store.DeleteAll();
       store.SetString("after", "new");
     },
     {{"a", Absent{}}, {"b", Absent{}}, {"after", std::string("new")}}},
    {"AKeyDeletedAndSetAgainKeepsTheNewValue",
     [](PreferenceStore& store) {
       store.SetInt("k", 1);
       ASSERT_TRUE(store.Save());
       store.DeleteKey("k");
       // Set after the delete and before another save, so the two must take effect in this order
       // or the key would be lost.
       store.SetString("k", "back");
     },
     {{"k", std::string("back")}}},
};

// No scenario stores -7 or "fallback", so reading one of them back proves that the default was
// used.
void ExpectReads(const PreferenceStore& store, const std::vector<Expect>& expected) {
  for (const Expect& want : expected) {
    SCOPED_TRACE("key \"" + want.key + "\"");
    if (std::holds_alternative<Absent>(want.value)) {
      EXPECT_FALSE(store.HasKey(want.key));
      EXPECT_EQ(store.GetInt(want.key, -7), -7);
      EXPECT_EQ(store.GetString(want.key, "fallback"), "fallback");
    } else if (const int* number = std::get_if<int>(&want.value)) {
      EXPECT_TRUE(store.HasKey(want.key));
      EXPECT_EQ(store.GetInt(want.key, -7), *number);
      // The key exists, yet reading it as the wrong type yields the default rather than a
      // conversion.
      EXPECT_EQ(store.GetString(want.key, "fallback"), "fallback");
    } else {
      EXPECT_TRUE(store.HasKey(want.key));
      EXPECT_EQ(store.GetString(want.key, "fallback"), std::get<std::string>(want.value));
      EXPECT_EQ(store.GetInt(want.key, -7), -7);
    }
  }
}

class StoreBehaviour : public ::testing::TestWithParam<std::tuple<Backend, Scenario>> {
 protected:
  const Backend& backend() const { return std::get<0>(GetParam()); }
  const Scenario& scenario() const { return std::get<1>(GetParam()); }
  fs::path file() const { return folder_.path() / "prefs.sqlite3"; }

  // Takes over the store and returns the one to go on with, so callers must assign the result.
  std::unique_ptr<PreferenceStore> Reopen(std::unique_ptr<PreferenceStore> store) const {
    if (!backend().persists) return store;
    // The first store is closed before the file is opened again, so the second can only show what
    // reached the file.
    store.reset();
    return backend().open(file());
  }

 private:
  // Belongs to the fixture and so outlives the stores, which are local to the test bodies.
  TempFolder folder_;
};

// Pending writes and deletions must already be visible through the same object, without a save.
TEST_P(StoreBehaviour, ReadsShowTheWritesBeforeAnySave) {
  auto store = backend().open(file());
  scenario().act(*store);
  ExpectReads(*store, scenario().expected);
}

TEST_P(StoreBehaviour, ReadsShowTheWritesAfterSaveAndReopen) {
  auto store = backend().open(file());
  scenario().act(*store);
  // Stops here on failure, since reads after a failed save would say nothing about reopening.
  ASSERT_TRUE(store->Save());
  store = Reopen(std::move(store));
  ExpectReads(*store, scenario().expected);
}

// Pairs each backend with each scenario, so a new entry in either table is covered without another
// test.
INSTANTIATE_TEST_SUITE_P(
    Backends, StoreBehaviour,
    ::testing::Combine(::testing::ValuesIn(kBackends), ::testing::ValuesIn(kScenarios)),
    [](const ::testing::TestParamInfo<StoreBehaviour::ParamType>& param) {
      // Produces names such as Memory_DeleteKeyRemovesOnlyThatKey. GoogleTest requires them to be
      // unique and made of letters, digits and underscores, which limits the name fields in both
      // tables.
      return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
    });

}  // namespace
}  // namespace platform
