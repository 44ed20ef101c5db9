// The command line as a person types it: what is accepted, and what is
// refused with one clear line and the usage exit code 2.

#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Outcome {
  // Empty when the command line was accepted and the run may go on; otherwise the code to exit
  // with.
  std::optional<int> exitCode;
  std::string out;
  std::string err;
  app::LaunchOptions options;
};

// Parses the arguments as if typed after the program name. The argv pointers refer to the
// characters of the strings in args, so the name is inserted first and args isn't changed once the
// pointers are taken.
Outcome Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "hunt");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  Outcome outcome;
  // Both streams are captured before parsing, since a refusal writes to stderr while help and
  // version answer on stdout.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  outcome.exitCode = app::LaunchOptions::Parse(static_cast<int>(argv.size()), argv.data(), outcome.options);
  outcome.err = testing::internal::GetCapturedStderr();
  outcome.out = testing::internal::GetCapturedStdout();
  return outcome;
}

struct Refused {
  std::vector<std::string> args;
  // Only a part of the message that must appear; some rows give just the option or the path.
  std::string says;
};

TEST(LaunchOptions, UsageErrorsExitTwoWithOneLineNamingTheProblem) {
  for (const Refused& c : std::vector<Refused>{
           {{"--frames", "-1"}, "--frames: Value -1 not in range 0 to 100000000"},
           {{"--frames", "lots"}, "--frames"},
           {{"--levels", "0"}, "--levels: Value 0 not in range 1 to 1000"},
           {{"--seed", "-1"}, "--seed: Value -1 not in range 0 to 4294967295"},
           {{"--seed", "4294967296"}, "--seed: Value 4294967296 not in range 0 to 4294967295"},
           // An option where a value belongs is a value forgotten, not a file named "--headless".
           {{"--prefs", "--headless"}, "--prefs: must be a path, not an option (--headless)"},
           {{"--screenshot", "--frames", "3"}, "--screenshot: must be a path, not an option (--frames)"},
           {{"--bogus"}, "--bogus"},
           {{"--log-level", "loud"}, "--log-level"},
           {{"--settings", "/nonexistent/settings.toml"}, "/nonexistent/settings.toml"},
           {{"--prefs", ""}, "--prefs: must not be empty"},
           {{"--script", "/nonexistent.hunt"}, "/nonexistent.hunt"},
           {{"--frames"}, "--frames"},
       }) {
    const Outcome outcome = Parse(c.args);
    const std::string line = c.args.front();
    // An empty optional never equals 2, so a line wrongly accepted fails here without being
    // dereferenced.
    EXPECT_EQ(outcome.exitCode, 2) << line;
    EXPECT_NE(outcome.err.find(c.says), std::string::npos) << line << " said: " << outcome.err;
    // One newline in total means one line of text, with no usage listing after it.
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << line << " said: " << outcome.err;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(outcome.err.rfind("hunt: ", 0), 0U) << outcome.err;
  }
}

TEST(LaunchOptions, VersionAndHelpAnswerAndExitZero) {
  const Outcome version = Parse({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // The whole output is compared, so nothing else may be printed with the version.
  EXPECT_EQ(version.out, std::string("hunt ") + HUNT_VERSION + "\n");

  const Outcome help = Parse({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--levels"), std::string::npos);
  EXPECT_NE(help.out.find("/hunt/hunt.log"), std::string::npos) << help.out;
}

TEST(LaunchOptions, GoodOptionsAreTaken) {
  // The seed is the largest 32-bit unsigned value, 2^32 - 1; the refusal table above covers the
  // next number, 4294967296.
  const Outcome outcome = Parse({"--headless", "--frames", "10", "--levels", "3", "--seed", "4294967295"});
  EXPECT_FALSE(outcome.exitCode.has_value()) << outcome.err;
  EXPECT_EQ(outcome.options.frames, 10);
  EXPECT_EQ(outcome.options.levels, 3);
  EXPECT_TRUE(outcome.options.seeded);
  EXPECT_EQ(outcome.options.seed, 4294967295U);
  EXPECT_TRUE(outcome.options.headless);
}

}  // namespace
