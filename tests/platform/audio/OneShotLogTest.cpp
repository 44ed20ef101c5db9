// The record of sounds played: what it holds, and how many of a clip it holds.

#include "platform/audio/OneShotLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using platform::OneShotLog;

int CountInRecord(const std::string& clip) {
  const auto& played = OneShotLog::Played();
  return static_cast<int>(std::count_if(played.begin(), played.end(), [&clip](const auto& s) { return s.clip == clip; }));
}

class OneShotLogTest : public ::testing::Test {
 protected:
  OneShotLogTest() { OneShotLog::Clear(); }
  ~OneShotLogTest() override { OneShotLog::Clear(); }
};

TEST_F(OneShotLogTest, CountsEachClipInTheOrderPlayed) {
  for (const char* clip : {"HeadShot", "Step", "HeadShot", "Roar", "HeadShot"}) OneShotLog::Record({clip});
  EXPECT_EQ(OneShotLog::Count("HeadShot"), 3);
  EXPECT_EQ(OneShotLog::Count("Step"), 1);
  EXPECT_EQ(OneShotLog::Count("Never"), 0);
  ASSERT_EQ(OneShotLog::Played().size(), 5U);
  EXPECT_EQ(OneShotLog::Played()[3].clip, "Roar");
}

TEST_F(OneShotLogTest, ALongRunDropsTheOldestAndCountsOnlyWhatIsLeft) {
  // Far more than the record keeps, in a pattern whose share of each clip
  // shifts over time, so a count that forgot the dropped ones would show.
  const std::string clips[] = {"HeadShot", "Step", "Roar"};
  for (int i = 0; i < 20000; ++i) {
    OneShotLog::Record({clips[static_cast<std::size_t>(i < 9000 ? i % 2 : i % 3)]});
    if (i % 997 == 0) {
      for (const std::string& clip : clips) ASSERT_EQ(OneShotLog::Count(clip), CountInRecord(clip)) << clip << " at " << i;
    }
  }
  EXPECT_LT(OneShotLog::Played().size(), 20000U);
  for (const std::string& clip : clips) EXPECT_EQ(OneShotLog::Count(clip), CountInRecord(clip)) << clip;
  EXPECT_EQ(OneShotLog::Played().back().clip, clips[19999 % 3]);
}

TEST_F(OneShotLogTest, ClearForgetsTheCountsToo) {
  OneShotLog::Record({"HeadShot"});
  OneShotLog::Clear();
  EXPECT_EQ(OneShotLog::Count("HeadShot"), 0);
  OneShotLog::Record({"HeadShot"});
  EXPECT_EQ(OneShotLog::Count("HeadShot"), 1);
}

}  // namespace
