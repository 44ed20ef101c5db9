/*
 * Checks which analytics name each AdmobGAEvents value reports, and which values report nothing. A
 * recording function is installed as the design-event sink, each raw value is passed to GA_Log,
 * and the names received are compared with a list built from a naming rule and its exceptions. The
 * sink is shared by the whole process, so the fixture empties the record and installs the function
 * before each test, then removes it afterwards. The last test swaps in a counting sink to check
 * delivery from several threads at once.
 */
#include "analytics/AdmobGA_Helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "analytics/Constant.h"
#include "platform/core/LogCapture.h"

namespace game {
namespace {

// The sweeps run from 0 to this value, 162 values in all: 134 with a name, 27 silent, and 160,
// which only writes a log line. A new enumerator past this end is not swept until the constant is
// raised.
constexpr int kLastValue = 161;
constexpr std::string_view kOfflineLine = "GG >> Admob_iad_ShowCall_Offline";

AdmobGAEvents Value(int raw) { return static_cast<AdmobGAEvents>(raw); }

// Names the sink received, in order.
std::mutex g_namesMutex;
std::vector<std::string> g_names;

// The name arrives as a view that does not own its characters, so it is copied into the list under
// the lock.
void RecordName(std::string_view name) {
  std::lock_guard lock(g_namesMutex);
  g_names.emplace_back(name);
}

// Returns the names and empties the list under one lock, so each call sees only what was reported
// since the previous one.
std::vector<std::string> TakeNames() {
  std::lock_guard lock(g_namesMutex);
  return std::exchange(g_names, {});
}

class AdmobGAHelper : public ::testing::Test {
 protected:
  void SetUp() override {
    // The result is dropped on purpose: this discards names left over from an earlier test.
    TakeNames();
    Constant::SetDesignEventSink(&RecordName);
  }
  void TearDown() override { Constant::SetDesignEventSink(nullptr); }
};

// One step for consecutive ad formats, three price tiers each, from `first` on.
struct Run {
  std::string_view step;
  int first;
  std::vector<std::string_view> formats;
};

const std::vector<std::string_view> kFullscreen = {"iAd", "vAd", "rAd"};
const std::vector<std::string_view> kBanners = {"SB", "AB", "SMB", "MB"};

// A run covers three values per format, so {"NoInventory", 51, kFullscreen} spans 51 to 59 and
// {"NoInventory", 119, kBanners} spans 119 to 130. Runs must not overlap, since a later one would
// overwrite the names of an earlier one.
const Run kRuns[] = {
    {"Request", 2, kFullscreen},    {"Request", 83, kBanners},     {"Loaded", 12, kFullscreen},
    {"Loaded", 107, kBanners},      {"ShowCall", 21, kFullscreen}, {"ShowCall", 95, kBanners},
    {"WillDisplay", 31, kFullscreen}, {"Displayed", 41, kFullscreen}, {"Displayed", 131, kBanners},
    {"NoInventory", 51, kFullscreen}, {"NoInventory", 119, kBanners}, {"Started", 60, {"rAd"}},
    {"Reward", 63, {"rAd"}},        {"Closed", 70, kFullscreen},
};

// Values the design leaves without any report.
std::set<int> NoReportValues() {
  // Together with the named values and 160, this set must cover 0 to 161 without gaps or overlaps;
  // the sweep test checks that. A value that gains a name has to leave this set.
  std::set<int> values = {11, 19, 20, 30, 40, 50, 65, 66, 79, 159, 161};
  for (int v = 143; v <= 158; ++v) values.insert(v);
  return values;
}

// What each value should report, built from the naming rule and its exceptions
// rather than copied from the table.
std::map<int, std::string> ExpectedNames() {
  std::map<int, std::string> names;
  constexpr std::string_view kTiers[] = {"H", "M", "L"};
  for (const Run& run : kRuns) {
    for (std::size_t format = 0; format < run.formats.size(); ++format) {
      for (int tier = 0; tier < 3; ++tier) {
        // For example, in the Loaded run from 107, format 2 (SMB) and tier 1 (M) give 107 + 6 + 1
        // = 114, named Admob_SMB_Loaded_M_Ecpm.
        const int value = run.first + static_cast<int>(format) * 3 + tier;
        names[value] = "Admob_" + std::string(run.formats[format]) + "_" + std::string(run.step) + "_" +
                       std::string(kTiers[tier]) + "_Ecpm";
      }
    }
  }
  // Rewarded loaded M/L and rewarded reward L are not reported.
  names.erase(19);
  names.erase(20);
  names.erase(65);
  // Values 15 to 17 are the video's Loaded names, whose last four letters are swapped for
  // capitals. This must follow the loop above: on a missing entry the string would be empty and
  // the position out of range.
  for (int value = 15; value <= 17; ++value) names[value].replace(names[value].size() - 4, 4, "ECPM");
  // The names from here on have no tier ending and do not follow the rule, so they are written out
  // whole.
  names[0] = "Admob_Initializing";
  names[1] = "Admob_Initialized";
  names[80] = "Admob_Adapters_Initialized";
  names[81] = "Admob_Adapters_NotInitialized";
  names[82] = "Admob_rAd_RewardFailedToShow";
  names[67] = "Admob_iAd_Clicked";
  names[68] = "Admob_vAd_Clicked";
  names[69] = "Admob_rAd_Clicked";
  return names;
}

TEST_F(AdmobGAHelper, EveryValueReportsExactlyTheNameTheNamingRuleGives) {
  const auto expected = ExpectedNames();
  const auto nothing = NoReportValues();
  for (int raw = 0; raw <= kLastValue; ++raw) {
    SCOPED_TRACE(raw);
    const auto found = expected.find(raw);
    const bool named = found != expected.end();
    // The rule, the exceptions and the silent values cover each value once.
    EXPECT_EQ(int{named} + int{nothing.contains(raw)} + int{raw == 160}, 1);

    // A value without a name must give an empty string from EventName, not a placeholder.
    const std::string want = named ? found->second : std::string();
    EXPECT_EQ(AdmobGA_Helper::EventName(Value(raw)), want);

    // A fresh capture for each value ties any log line to the value that wrote it.
    platform::LogCapture capture;
    AdmobGA_Helper::GA_Log(Value(raw));
    EXPECT_EQ(TakeNames(), named ? std::vector<std::string>{want} : std::vector<std::string>{});
    // 160 is the one value that writes a log line, and it has its own test below.
    if (raw != 160) {
      EXPECT_TRUE(capture.Texts().empty());
    }
  }
}

// The runs give 129 names, the three erased ones leave 126, and the eight written out whole make
// 134. Collecting them in a set means that two values sharing a name would lower the count.
TEST_F(AdmobGAHelper, TableHoldsOneHundredThirtyFourDistinctNames) {
  std::set<std::string_view> names;
  for (int raw = 0; raw <= kLastValue; ++raw) {
    const std::string_view name = AdmobGA_Helper::EventName(Value(raw));
    if (!name.empty()) names.insert(name);
  }
  EXPECT_EQ(names.size(), 134u);
}

TEST_F(AdmobGAHelper, OnlyTheVideoLoadedNamesEndInCapitalEcpm) {
  std::vector<int> capitalised;
  for (int raw = 0; raw <= kLastValue; ++raw) {
    if (AdmobGA_Helper::EventName(Value(raw)).ends_with("_ECPM")) capitalised.push_back(raw);
  }
  EXPECT_EQ(capitalised, (std::vector<int>{15, 16, 17}));
}

struct NamedCase {
  AdmobGAEvents value;
  std::string_view name;
};

// These cases use the enumerators instead of raw numbers, so they also catch an enumerator whose
// value has shifted, which the numeric sweep cannot see.
class AdmobGAHelperNames : public AdmobGAHelper, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(AdmobGAHelperNames, ValueReportsTheDesignedName) {
  AdmobGA_Helper::GA_Log(GetParam().value);
  EXPECT_EQ(TakeNames(), std::vector<std::string>{std::string(GetParam().name)});
}

INSTANTIATE_TEST_SUITE_P(
    DesignExamplesAndExceptions, AdmobGAHelperNames,
    ::testing::Values(NamedCase{AdmobGAEvents::LoadInterstitialHighAd, "Admob_iAd_Request_H_Ecpm"},
                      NamedCase{AdmobGAEvents::LoadMediumBanner_H_Ecpm, "Admob_MB_Request_H_Ecpm"},
                      NamedCase{AdmobGAEvents::InterstitialAdNoInventorylow, "Admob_iAd_NoInventory_L_Ecpm"},
                      NamedCase{AdmobGAEvents::VideoAdLoaded_H_ECPM, "Admob_vAd_Loaded_H_ECPM"},
                      NamedCase{AdmobGAEvents::Initializing, "Admob_Initializing"},
                      NamedCase{AdmobGAEvents::Initialized, "Admob_Initialized"},
                      NamedCase{AdmobGAEvents::AdaptersInitialized, "Admob_Adapters_Initialized"},
                      NamedCase{AdmobGAEvents::AdaptersNotInitialized, "Admob_Adapters_NotInitialized"},
                      NamedCase{AdmobGAEvents::RewardedAdFailedToShow, "Admob_rAd_RewardFailedToShow"},
                      NamedCase{AdmobGAEvents::InterstitialAdClicked, "Admob_iAd_Clicked"},
                      NamedCase{AdmobGAEvents::VideoAdClicked, "Admob_vAd_Clicked"},
                      NamedCase{AdmobGAEvents::RewardedAdClicked, "Admob_rAd_Clicked"}));

class AdmobGAHelperSilent : public AdmobGAHelper, public ::testing::WithParamInterface<int> {};

TEST_P(AdmobGAHelperSilent, ValueProducesNeitherEventNorLogLine) {
  platform::LogCapture capture;
  AdmobGA_Helper::GA_Log(Value(GetParam()));
  EXPECT_TRUE(TakeNames().empty());
  EXPECT_TRUE(capture.Texts().empty());
  EXPECT_TRUE(AdmobGA_Helper::EventName(Value(GetParam())).empty());
}

INSTANTIATE_TEST_SUITE_P(UnreportedSteps, AdmobGAHelperSilent, ::testing::ValuesIn([] {
                           const auto values = NoReportValues();
                           return std::vector<int>(values.begin(), values.end());
                         }()));
// Values just past either end and far outside must be ignored like the silent ones, not read
// beyond the table.
INSTANTIATE_TEST_SUITE_P(OutsideTheTable, AdmobGAHelperSilent, ::testing::Values(162, -1, 1000, -1000));

// This event is the exception: it leaves exactly one log line, while the sink receives nothing and
// EventName stays empty.
TEST_F(AdmobGAHelper, OfflineInterstitialWritesItsLogLineAndReportsNoEvent) {
  platform::LogCapture capture;
  AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstialOffline);
  EXPECT_TRUE(TakeNames().empty());
  EXPECT_EQ(capture.Texts(), std::vector<std::string>{std::string(kOfflineLine)});
  EXPECT_TRUE(AdmobGA_Helper::EventName(AdmobGAEvents::InterstialOffline).empty());
}

TEST_F(AdmobGAHelper, FreeFormNameReachesTheSinkWithColonsReplaced) {
  AdmobGA_Helper::LogGAEvent("a:b:c");
  EXPECT_EQ(TakeNames(), std::vector<std::string>{"a_b_c"});
}

// Counted without a lock so the threads race only on the helper itself.
std::atomic<int> g_reported{0};
// Relaxed order is enough, as only the total matters and it is read after the threads have been
// joined.
void CountName(std::string_view) { g_reported.fetch_add(1, std::memory_order_relaxed); }

TEST(AdmobGAHelperThreads, ReportsFromSeveralThreadsAtOnceAreAllDelivered) {
  constexpr int kThreads = 4;
  constexpr int kPasses = 50;
  g_reported = 0;
  Constant::SetDesignEventSink(&CountName);
  platform::LogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([] {
      for (int pass = 0; pass < kPasses; ++pass) {
        for (int raw = 0; raw <= kLastValue; ++raw) {
          // 160 is left out of the passes and sent once per thread afterwards, so its log line
          // must appear exactly four times.
          if (raw != 160) AdmobGA_Helper::GA_Log(Value(raw));
        }
      }
      AdmobGA_Helper::GA_Log(AdmobGAEvents::InterstialOffline);
    });
  }
  for (std::thread& thread : threads) thread.join();
  // The sink is cleared here because this test does not use the fixture, and only after the joins,
  // when no thread can still report.
  Constant::SetDesignEventSink(nullptr);

  // Four threads with 50 passes of 134 named values each make 26,800 reports; a single lost one
  // fails the check.
  EXPECT_EQ(g_reported.load(), kThreads * kPasses * 134);
  EXPECT_EQ(capture.Count(kOfflineLine), static_cast<std::size_t>(kThreads));
}

}  // namespace
}  // namespace game
