/*
 * Checks how GameContent turns the level and gun files into playable data, and what it does with
 * content it cannot use. Faulty entries are left out with a log line naming file, entry and field,
 * while a file that yields nothing usable is replaced by built-in content. Parse calls take text
 * directly and Load calls read from the data directory. That directory is shared by all tests, so
 * those that change it set it back at the end. TestEngine supplies the log the tests read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenes/GameContent.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace {

constexpr const char* kFile = "levels.json";

// Wraps the given fields in a file with one time-trial level. The text before them already ends in
// a comma, so fields must hold at least one member and no comma at either end. The name "Edited"
// tells this level from the built-in one.
std::string OneLevel(const std::string& fields) {
  return R"({"levels": [{"name": "Edited", "mode": "TimeTrial", )" + fields + R"(}]})";
}

TEST(GameContent, RepositoryFilesHoldTenLevelsOfBothKindsAndFiveGuns) {
  testsupport::TestEngine t;
  scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
  const auto levels = scenes::GameContent::LoadLevels();
  const auto guns = scenes::GameContent::LoadGuns();
  EXPECT_GE(levels.size(), 10U);
  EXPECT_GE(guns.size(), 5U);
  int trials = 0;
  int friendlyLevels = 0;
  int quotaLevels = 0;
  for (const auto& level : levels) {
    trials += level.timeTrial ? 1 : 0;
    int friendlies = 0;
    // Added up over all waves, so a level counts as having friendlies even if only one wave brings
    // them.
    for (const auto& wave : level.waves) friendlies += wave.friendlies;
    friendlyLevels += friendlies > 0 ? 1 : 0;
    quotaLevels += level.headShotCount > 0 ? 1 : 0;
  }
  // More than none but fewer than all: together the two checks prove that both timed and untimed
  // levels are present.
  EXPECT_GT(trials, 0);
  EXPECT_LT(trials, static_cast<int>(levels.size()));
  EXPECT_GT(friendlyLevels, 0);
  EXPECT_GT(quotaLevels, 0);
  EXPECT_FALSE(t.log.Contains("error"));
}

TEST(GameContent, FaultyLevelIsLeftOutWithTheFileLevelAndFieldNamed) {
  struct Case {
    std::string fields;
    std::string field;
  };
  // One fault per row: text for a number, no waves, star times in the wrong order, a wave without
  // monsters, and a missing field. In a time trial timeFor3Star may not be below timeFor2Star, so
  // 30 against 60 is refused.
  const Case cases[] = {
      {R"("levelsTime": "long", "timeFor3Star": 90, "timeFor2Star": 60, "waves": [{"monsters": 2}])", "levelsTime"},
      {R"("levelsTime": 120, "timeFor3Star": 90, "timeFor2Star": 60, "waves": [])", "waves"},
      {R"("levelsTime": 120, "timeFor3Star": 30, "timeFor2Star": 60, "waves": [{"monsters": 2}])", "timeFor3Star"},
      {R"("levelsTime": 120, "timeFor3Star": 90, "timeFor2Star": 60, "waves": [{"monsters": 0}])", "monsters"},
      {R"("timeFor3Star": 90, "timeFor2Star": 60, "waves": [{"monsters": 2}])", "levelsTime"},
  };
  for (const Case& c : cases) {
    testsupport::TestEngine t;
    const auto levels = scenes::GameContent::ParseLevels(OneLevel(c.fields), kFile);
    // The only level was refused, yet the list is not empty: the built-in level takes its place,
    // so callers have a level to play.
    ASSERT_EQ(levels.size(), 1U);
    EXPECT_EQ(levels[0].name, scenes::GameContent::FallbackLevel().name) << c.field;
    EXPECT_TRUE(t.log.Contains("levels.json: level 0 (\"Edited\")")) << c.field;
    EXPECT_TRUE(t.log.Contains("field \"" + c.field + "\"")) << c.field;
  }
}

TEST(GameContent, BrokenFilesFallBackToBuiltInContent) {
  testsupport::TestEngine t;
  EXPECT_EQ(scenes::GameContent::ParseLevels("{\n  ]", kFile).size(), 1U);
  // Where the file goes wrong, and one line for it.
  EXPECT_TRUE(t.log.Contains("levels.json: not valid JSON at line 2, column 3; playing the built-in level"))
      << t.log.Texts().front();
  EXPECT_EQ(t.log.Count("levels.json"), 1U);
  // 1e999 is too large even for a double, so the parser itself gives up and the whole file is
  // refused. The message then carries the parser's reason instead of a position.
  EXPECT_EQ(scenes::GameContent::ParseLevels(R"({"levels": [{"levelsTime": 1e999}]})", kFile).size(), 1U);
  EXPECT_TRUE(t.log.Contains("levels.json: not valid JSON (number overflow parsing '1e999'); playing the built-in level"));
  EXPECT_EQ(scenes::GameContent::ParseGuns(R"({"guns": 3})", "guns.json").front().name,
            scenes::GameContent::FallbackGun().name);
  scenes::GameContent::SetDataDirectory("/nonexistent/hunt-data");
  EXPECT_EQ(scenes::GameContent::LoadLevels().size(), 1U);
  EXPECT_TRUE(t.log.Contains("levels.json: not found; playing the built-in level"));
  // Puts the shared directory back so that later tests in this process read the repository's files
  // again.
  scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
}

TEST(GameContent, ALevelsFileThatIsAFolderIsSaidToBeOne) {
  testsupport::TempDir data("hunt-levels-folder");
  // A folder in the file's place exists but cannot be read as one, and must be reported
  // differently from a missing file.
  std::filesystem::create_directory(data.path() / "levels.json");
  testsupport::TestEngine t;
  scenes::GameContent::SetDataDirectory(data.path());
  EXPECT_EQ(scenes::GameContent::LoadLevels().size(), 1U);
  EXPECT_TRUE(t.log.Contains("levels.json: is a folder, not a file; playing the built-in level"));
  scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
}

TEST(GameContent, GoodEntriesSurviveABadNeighbour) {
  testsupport::TestEngine t;
  const std::string json = R"({"guns": [
      {"name": "A", "damage": 10, "range": 50, "fireRate": 2, "magazine": 5, "reserve": 10, "reload": 1},
      {"name": "B", "damage": -4, "range": 50, "fireRate": 2, "magazine": 5, "reserve": 10, "reload": 1}]})";
  const auto guns = scenes::GameContent::ParseGuns(json, "guns.json");
  ASSERT_EQ(guns.size(), 1U);
  EXPECT_EQ(guns[0].name, "A");
  // Entries are counted from 0, so the second gun is gun 1; its name is added to help find it.
  EXPECT_TRUE(t.log.Contains("guns.json: gun 1 (\"B\"): field \"damage\""));
}

// Numbers a level or gun could not be played with, and counts beyond what the game builds in seconds.
TEST(GameContent, OutOfRangeAndNonFiniteNumbersAreRefusedWithFileEntryAndField) {
  struct Case {
    std::string fields;
    std::string field;
  };
  // The valid start of a level, ending in a comma so that each row can add its one bad field.
  const std::string good = R"("levelsTime": 120, "timeFor3Star": 90, "timeFor2Star": 60, )";
  // Values such as 1e39 and 1e308 fit a double, so the JSON parses, but they are beyond the
  // largest float, about 3.4e38. They are therefore refused per field, unlike 1e999, which fails
  // the whole file. The last row passes a limit on the level as a whole: 50 + 50 + 1 = 101
  // monsters and friendlies, blamed on "waves" and not on one wave.
  const Case cases[] = {
      {good + R"("start": [1e39, 0, 0], "waves": [{"monsters": 2}])", "start"},
      {good + R"("start": [0, 0, 1e308], "waves": [{"monsters": 2}])", "start"},
      {good + R"("waves": [{"monsters": 2, "area": [1e30, 0]}])", "area"},
      {good + R"("waves": [{"monsters": 2, "timeInterval": [-5, 10]}])", "timeInterval"},
      {good + R"("waves": [{"monsters": 2, "timeInterval": [5, 1e39]}])", "timeInterval"},
      {good + R"("waves": [{"monsters": 1000000}])", "monsters"},
      {good + R"("waves": [{"monsters": 2, "friendlies": 11}])", "friendlies"},
      {good + R"("waves": [{"monsters": 2, "monsterSpeed": 1e308}])", "monsterSpeed"},
      {good + R"("waves": [{"monsters": 2, "areaRadius": -3}])", "areaRadius"},
      {R"("levelsTime": 100000, "timeFor3Star": 90, "timeFor2Star": 60, "waves": [{"monsters": 2}])", "levelsTime"},
      {good + R"("waves": [)" + [] {
         std::string waves;
         // Builds eleven waves, with a comma before each one but the first.
         for (int i = 0; i < 11; ++i) waves += std::string(i ? ", " : "") + R"({"monsters": 1})";
         return waves;
       }() + "]",
       "waves"},
      {good + R"("waves": [{"monsters": 40, "friendlies": 10}, {"monsters": 40, "friendlies": 10}, {"monsters": 1}])",
       "waves"},
  };
  for (const Case& c : cases) {
    testsupport::TestEngine t;
    const auto levels = scenes::GameContent::ParseLevels(OneLevel(c.fields), kFile);
    ASSERT_EQ(levels.size(), 1U);
    EXPECT_EQ(levels[0].name, scenes::GameContent::FallbackLevel().name) << c.fields;
    EXPECT_TRUE(t.log.Contains("levels.json: level 0 (\"Edited\")")) << c.fields;
    EXPECT_TRUE(t.log.Contains("field \"" + c.field + "\"")) << c.fields;
  }
  testsupport::TestEngine t;
  const auto guns = scenes::GameContent::ParseGuns(R"({"guns": [
      {"name": "A", "damage": 10, "range": 50, "fireRate": 2, "magazine": 5, "reserve": 10, "reload": 1},
      {"name": "B", "damage": 1e39, "range": 50, "fireRate": 2, "magazine": 5, "reserve": 10, "reload": 1}]})",
                                                   "guns.json");
  EXPECT_EQ(guns.size(), 1U);
  EXPECT_TRUE(t.log.Contains("guns.json: gun 1 (\"B\"): field \"damage\" must be a number from 0 to 10000"));
}

// Five levels more than the limit are written and the first 50 kept. The message spells out 55 and
// 50, so changing kLevels means changing that text too. These FreeTime levels are accepted with
// timeFor3Star below timeFor2Star, the order a time trial refuses.
TEST(GameContent, ListsLongerThanTheLimitsKeepTheirFirstEntriesAndSaySo) {
  testsupport::TestEngine t;
  std::string levels = R"({"levels": [)";
  for (std::size_t i = 0; i < scenes::GameContent::Limits::kLevels + 5; ++i) {
    levels += std::string(i ? ", " : "") + R"({"name": "L", "mode": "FreeTime", "timeFor3Star": 10, "timeFor2Star": 20, "waves": [{"monsters": 1}]})";
  }
  levels += "]}";
  EXPECT_EQ(scenes::GameContent::ParseLevels(levels, kFile).size(), scenes::GameContent::Limits::kLevels);
  EXPECT_TRUE(t.log.Contains("levels.json: \"levels\" holds 55 levels, at most 50 are read"));
}

TEST(GameContent, AGunsFileThatCannotStockTheShopGivesTheBuiltInGunsAndSaysSoOnce) {
  // Four ways to fall short: one valid gun, which is too few for the shop, an empty file, JSON cut
  // off in the middle of a name, and an empty list.
  const std::string cases[] = {
      R"({"guns": [{"name": "Only", "damage": 30, "range": 60, "fireRate": 3, "magazine": 12, "reserve": 72, "reload": 1}]})",
      "", "{\"guns\": [{\"name\": \"Cu", R"({"guns": []})"};
  for (const std::string& text : cases) {
    testsupport::TempDir dir("hunt-guns");
    dir.Write("guns.json", text);
    testsupport::TestEngine t;
    scenes::GameContent::SetDataDirectory(dir.path());
    const auto guns = scenes::GameContent::LoadGuns();
    // Loaded a second time only to show that the message is not repeated; both counts below must
    // stay at 1.
    scenes::GameContent::LoadGuns();
    EXPECT_GE(guns.size(), static_cast<std::size_t>(scenes::GameContent::kShopGuns)) << text;
    EXPECT_EQ(guns[0].name, scenes::GameContent::BuiltInGuns()[0].name) << text;
    EXPECT_EQ(t.log.Count("using the built-in guns"), 1) << text;
    // Counting the file name as well shows that the cause and the switch to built-in guns share a
    // single log line.
    EXPECT_EQ(t.log.Count("guns.json"), 1) << text;
  }
  testsupport::TempDir empty("hunt-guns");
  testsupport::TestEngine t;
  scenes::GameContent::SetDataDirectory(empty.path());
  EXPECT_EQ(scenes::GameContent::LoadGuns().size(), scenes::GameContent::BuiltInGuns().size());
  EXPECT_TRUE(t.log.Contains("guns.json: not found; using the built-in guns"));
  scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
}

}  // namespace
