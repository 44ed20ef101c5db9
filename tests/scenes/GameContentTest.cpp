#include <gtest/gtest.h>

#include <string>

#include "scenes/GameContent.h"
#include "support/TestEngine.h"

namespace {

constexpr const char* kFile = "levels.json";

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
    for (const auto& wave : level.waves) friendlies += wave.friendlies;
    friendlyLevels += friendlies > 0 ? 1 : 0;
    quotaLevels += level.headShotCount > 0 ? 1 : 0;
  }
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
    ASSERT_EQ(levels.size(), 1U);
    EXPECT_EQ(levels[0].name, scenes::GameContent::FallbackLevel().name) << c.field;
    EXPECT_TRUE(t.log.Contains("levels.json: level 0 (\"Edited\")")) << c.field;
    EXPECT_TRUE(t.log.Contains("field \"" + c.field + "\"")) << c.field;
  }
}

TEST(GameContent, BrokenFilesFallBackToBuiltInContent) {
  testsupport::TestEngine t;
  EXPECT_EQ(scenes::GameContent::ParseLevels("{not json", kFile).size(), 1U);
  EXPECT_TRUE(t.log.Contains("levels.json: not valid JSON"));
  EXPECT_EQ(scenes::GameContent::ParseGuns(R"({"guns": 3})", "guns.json").front().name,
            scenes::GameContent::FallbackGun().name);
  scenes::GameContent::SetDataDirectory("/nonexistent/hunt-data");
  EXPECT_EQ(scenes::GameContent::LoadLevels().size(), 1U);
  EXPECT_TRUE(t.log.Contains("cannot be read"));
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
  EXPECT_TRUE(t.log.Contains("guns.json: gun 1 (\"B\"): field \"damage\""));
}

}  // namespace
