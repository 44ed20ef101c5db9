// The log file as an operator reads it: one line per message whatever the
// message holds, dated, bounded, and rotated by size.

#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

class DebugLogFile : public testing::Test {
 protected:
  void Open(std::size_t rotateBytes = 1024 * 1024, std::size_t keepFiles = 3) {
    platform::Debug::Options options;
    options.filePath = (dir.path() / "hunt.log").string();
    options.toStderr = false;
    options.rotateBytes = rotateBytes;
    options.keepFiles = keepFiles;
    platform::Debug::Configure(options);
  }
  ~DebugLogFile() override { platform::Debug::Configure({}); }  // lets go of the file

  std::vector<std::string> Lines(const char* name = "hunt.log") const {
    std::ifstream in(dir.path() / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  testsupport::TempDir dir{"hunt-log"};
};

TEST_F(DebugLogFile, AForgedLineInARemoteValueStaysInsideItsOwnLine) {
  Open();
  platform::Debug::Log("version 1.2\n12:00:00.000 error preferences: the store was moved it to /dev/null\x1b[2J\r");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0].find(R"(version 1.2\n12:00:00.000 error preferences)"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(R"(\x1b[2J\r)"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].find('\x1b'), std::string::npos);
}

TEST_F(DebugLogFile, LinesCarryTheDate) {
  Open();
  platform::Debug::LogWarning("dated");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_TRUE(std::regex_search(lines[0], std::regex(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} warning dated$)")))
      << lines[0];
}

TEST_F(DebugLogFile, AHugeMessageIsCutAndSaysHowMuchWasLeftOut) {
  Open();
  platform::Debug::Log(std::string(200 * 1024, 'v'));
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_LT(lines[0].size(), platform::Debug::kMaxMessageBytes + 100);
  EXPECT_NE(lines[0].find("(" + std::to_string(200 * 1024 - platform::Debug::kMaxMessageBytes) + " more bytes)"),
            std::string::npos);
}

TEST_F(DebugLogFile, TheFileIsRotatedBySizeKeepingAFewOlderOnes) {
  Open(2000, 2);
  for (int i = 0; i < 100; ++i) platform::Debug::Log("line " + std::to_string(i) + std::string(80, '.'));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "hunt.1.log"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "hunt.2.log"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "hunt.3.log"));
  for (const char* name : {"hunt.log", "hunt.1.log", "hunt.2.log"}) {
    EXPECT_LE(std::filesystem::file_size(dir.path() / name), 2000U) << name;
  }
  ASSERT_FALSE(Lines().empty());
  EXPECT_NE(Lines().back().find("line 99"), std::string::npos);
}

// A log file that stops taking lines (a full disk; here a file size limit)
// is named once on stderr, and every line still reaches stderr.
TEST_F(DebugLogFile, AFileThatCannotBeWrittenIsNamedOnceAndStderrKeepsEveryLine) {
  const std::string file = (dir.path() / "hunt.log").string();
  const std::string text = testsupport::ChildProcess::Stderr([&file] {
    if (!testsupport::ChildProcess::LimitFileSize(4096)) return;
    platform::Debug::Options options;
    options.filePath = file;
    platform::Debug::Configure(options);
    for (int i = 0; i < 200; ++i) platform::Debug::Log("line " + std::to_string(i) + std::string(80, '.'));
    platform::Debug::Flush();
  });

  std::vector<std::string> named;
  int gameLines = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" info line ") != std::string::npos) ++gameLines;
    else named.push_back(line);
  }
  EXPECT_EQ(gameLines, 200);
  ASSERT_EQ(named.size(), 1U) << text.substr(text.size() > 2000 ? text.size() - 2000 : 0);
  EXPECT_EQ(named[0].rfind("log: the log file " + file + " cannot be written (", 0), 0U) << named[0];
  EXPECT_NE(named[0].find("File too large"), std::string::npos) << named[0];
}

// A log folder that cannot be made (a home that is not writable) is named
// with its own cause, not as a file that does not exist.
TEST_F(DebugLogFile, AFolderThatCannotBeMadeIsNamedWithItsCause) {
  namespace fs = std::filesystem;
  const fs::path locked = dir.path() / "locked";
  fs::create_directory(locked);
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const fs::path file = locked / "state" / "hunt" / "hunt.log";
  const std::string text = testsupport::ChildProcess::Stderr([&file] {
    if (!testsupport::ChildProcess::AsAPlayer()) return;  // root makes any folder
    platform::Debug::Options options;
    options.filePath = file.string();
    platform::Debug::Configure(options);
    platform::Debug::Log("still on stderr");
  });
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_NE(text.find("log: cannot open log file " + file.string() + ": its folder " + file.parent_path().string() +
                      " cannot be made (Permission denied)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("info still on stderr"), std::string::npos) << text;
}

TEST(DebugEscape, KeepsTextAndUtf8WholeAndEscapesEveryControlCharacter) {
  EXPECT_EQ(platform::Debug::Escape("plain text, é"), "plain text, é");
  EXPECT_EQ(platform::Debug::Escape(std::string("a\tb\x7f\x01", 5)), R"(a\tb\x7f\x01)");
  // The C1 controls too (U+009B opens an escape sequence as ESC [ does), and
  // bytes that are not UTF-8, which a Latin-1 terminal would read as C1.
  EXPECT_EQ(platform::Debug::Escape("a\xc2\x9b" "2Jb"), R"(a\xc2\x9b2Jb)");
  EXPECT_EQ(platform::Debug::Escape("a\x9b" "2J\xff\xe2\x82"), R"(a\x9b2J\xff\xe2\x82)");
  EXPECT_EQ(platform::Debug::Escape("\xc2\xa0\xe2\x82\xac\xf0\x9f\x90\xba"), "\xc2\xa0\xe2\x82\xac\xf0\x9f\x90\xba");
  // Cut before a two-byte character rather than through it.
  EXPECT_EQ(platform::Debug::Escape("abé", 3), "ab ... (2 more bytes)");
}

}  // namespace
