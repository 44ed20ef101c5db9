/*
 * Checks that each kind of argument given to Logging::Log ends up as one Info line with the
 * expected text. Each case holds a closure that makes the call, and the shared test body runs it
 * under a log capture.
 */
#include "analytics/Logging.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/LogCapture.h"

namespace game {
namespace {

struct LogCase {
  std::string label;
  // A closure, because the argument's type must be fixed where the call is written; a stored value
  // would have one type for all cases.
  std::function<void()> write;
  std::string line;
};

class LoggingLog : public ::testing::TestWithParam<LogCase> {};

TEST_P(LoggingLog, WritesExactlyOneInfoLineWithTheText) {
  platform::LogCapture capture;
  GetParam().write();
  // The size is asserted, not just expected, because the checks below index the first line.
  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, GetParam().line);
  EXPECT_EQ(lines[0].level, platform::LogLevel::Info);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, LoggingLog,
    ::testing::Values(
        LogCase{"literal", [] { Logging::Log("GG >> Admob Initialized"); }, "GG >> Admob Initialized"},
        LogCase{"view", [] { Logging::Log(std::string_view("GG >> view")); }, "GG >> view"},
        LogCase{"string", [] { Logging::Log(std::string("GG >> ") + "built"); }, "GG >> built"},
        LogCase{"empty", [] { Logging::Log(""); }, ""},
        LogCase{"null", [] { Logging::Log(static_cast<const char*>(nullptr)); }, ""},
        LogCase{"int", [] { Logging::Log(-42); }, "-42"},
        LogCase{"double", [] { Logging::Log(0.25); }, "0.25"},
        LogCase{"flag", [] { Logging::Log(true); }, "true"}),
    [](const ::testing::TestParamInfo<LogCase>& param) { return param.param.label; });

}  // namespace
}  // namespace game
