/*
 * Checks which text reaches the design event sink and which calls leave no trace. The fixture
 * points the sink at a function that copies each name into a shared list, and the tests compare
 * that list after calling the logging operations. The sink is static state in Constant, so it is
 * set before each fixture test and unset afterwards.
 */
#include "analytics/Constant.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "analytics/GRS_AdIDs.h"
#include "platform/core/LogCapture.h"

namespace game {
namespace {

std::vector<std::string> g_received;
// Copies the view into a string, so the recorded name doesn't depend on the caller's buffer after
// the call.
void Receive(std::string_view name) { g_received.emplace_back(name); }

class ConstantDesignEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    g_received.clear();
    Constant::SetDesignEventSink(&Receive);
  }
  void TearDown() override { Constant::SetDesignEventSink(nullptr); }
};

struct NormaliseCase {
  std::string name;
  std::string normalised;
};

class ConstantNormalising : public ConstantDesignEvents, public ::testing::WithParamInterface<NormaliseCase> {};

TEST_P(ConstantNormalising, SinkReceivesTheNameWithEveryColonReplaced) {
  Constant::LogDesignEvent(GetParam().name);
  // Comparing the whole list also proves a single delivery; the empty name must arrive as one
  // empty string.
  EXPECT_EQ(g_received, std::vector<std::string>{GetParam().normalised});
}

// Repeat("ab:", 42) is 126 characters, so adding "ab" gives 128 and adding "abc" gives 129.
std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Lengths around 128 cross from the stack buffer to the heap.
INSTANTIATE_TEST_SUITE_P(
    Names, ConstantNormalising,
    ::testing::Values(NormaliseCase{"a:b:c", "a_b_c"},
                      NormaliseCase{"Admob_iAd_Request_H_Ecpm", "Admob_iAd_Request_H_Ecpm"},
                      NormaliseCase{":", "_"}, NormaliseCase{"::lead:and:trail::", "__lead_and_trail__"},
                      NormaliseCase{"", ""}, NormaliseCase{Repeat("ab:", 42) + "ab", Repeat("ab_", 42) + "ab"},
                      NormaliseCase{Repeat("ab:", 42) + "abc", Repeat("ab_", 42) + "abc"},
                      NormaliseCase{Repeat("level:", 40), Repeat("level_", 40)},
                      NormaliseCase{Repeat("x", 300), Repeat("x", 300)}));

TEST_F(ConstantDesignEvents, NamesAreDroppedQuietlyWhenNoSinkIsSet) {
  // Undoes the sink that SetUp has just installed.
  Constant::SetDesignEventSink(nullptr);
  platform::LogCapture capture;
  Constant::LogDesignEvent("a:b");
  EXPECT_TRUE(g_received.empty());
  EXPECT_TRUE(capture.Texts().empty());
}

// The sink stays set here, so an empty list shows that even DesignEvent doesn't forward to it,
// unlike LogDesignEvent.
TEST_F(ConstantDesignEvents, GameEventOperationsHaveNoEffect) {
  platform::LogCapture capture;
  Constant::LogEvent("Message");
  Constant::OpenShopEventLog();
  Constant::MissionOrLevelStartedEventLog(Constant::Phase, 3);
  Constant::MissionOrLevelFailEventLog(Constant::Phase, 3);
  Constant::MissionOrLevelCompletedEventLog(Constant::Phase, 3);
  Constant::ItemPurchaseEventLog("Gun", 500);
  Constant::DesignEvent("a:b");
  Constant::FirebaseEvent("a:b");
  EXPECT_TRUE(g_received.empty());
  EXPECT_TRUE(capture.Texts().empty());
}

TEST(GRS_AdIDs, AnalyticsServiceSwitchStartsOff) { EXPECT_FALSE(GRS_AdIDs::Check_Firebase); }

}  // namespace
}  // namespace game
