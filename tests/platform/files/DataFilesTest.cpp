/*
 * Checks that DataFiles::Read returns either all bytes of a plain file or a status with no bytes.
 * Each test makes its files in a fresh temporary folder and passes a size limit. Describe then
 * turns the status into words, and takes the limit too because one message names it.
 */
#include "platform/files/DataFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(DataFiles, ReadsAWholeFileWithItsBytesAsTheyAre) {
  testsupport::TempDir dir("hunt-files");
  // The explicit length 6 keeps the zero byte, where a plain literal would end after the a. The
  // carriage return would reveal newline translation, and the 70000 further bytes a read that
  // stops early.
  const std::string bytes = std::string("a\0b\r\nc", 6) + std::string(70000, 'x');
  const fs::path file = dir.Write("levels.json", bytes);
  const DataFiles::Contents contents = DataFiles::Read(file, 1 << 20);
  ASSERT_TRUE(contents.ok());
  EXPECT_EQ(contents.bytes, bytes);
}

struct FailureCase {
  const char* what;
  const char* relative;  // made as a file of 10 bytes, or a folder when it ends in '/'
  const char* read;      // the path read
  DataFiles::Status status;
  const char* words;
};

class DataFilesFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DataFilesFailure, SaysWhyNothingWasRead) {
  const FailureCase& c = GetParam();
  testsupport::TempDir dir("hunt-files");
  const std::string relative = c.relative;
  // The table marks a folder with a trailing slash, which is how one string can describe both
  // kinds of entry.
  if (relative.ends_with('/')) {
    fs::create_directories(dir.Path() / relative);
  } else {
    dir.Write(relative, "0123456789");
  }
  // The limit is 9 and the file has 10 bytes, so it is too large by a single byte.
  const DataFiles::Contents contents = DataFiles::Read(dir.Path() / c.read, 9);
  EXPECT_EQ(contents.status, c.status) << c.what;
  EXPECT_TRUE(contents.bytes.empty()) << c.what;
  EXPECT_EQ(DataFiles::Describe(contents.status, 9), c.words) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFilesFailure,
    ::testing::Values(FailureCase{"missing", "a.json", "b.json", DataFiles::Status::kMissing, "not found"},
                      FailureCase{"over the limit", "a.json", "a.json", DataFiles::Status::kTooLarge,
                                  "larger than 9 bytes"},
                      FailureCase{"a folder", "a.json/", "a.json", DataFiles::Status::kFolder,
                                  "is a folder, not a file"}));

// A pipe or a device would block the read or never end it: refused before it is opened.
TEST(DataFiles, APipeOrADeviceIsRefusedWithoutReadingIt) {
  testsupport::TempDir dir("hunt-files");
  const fs::path pipe = dir.Path() / "pipe.json";
  // Nobody writes to this pipe, so opening it for reading in the ordinary way would wait forever.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const fs::path device = dir.Path() / "zero.json";
  // The link is judged by what it points to. /dev/zero never reaches an end, so its size cannot
  // serve as a bound.
  fs::create_symlink("/dev/zero", device);
  for (const fs::path& file : {pipe, device}) {
    const DataFiles::Contents contents = DataFiles::Read(file, 1 << 20);
    EXPECT_EQ(contents.status, DataFiles::Status::kNotAFile) << file;
    EXPECT_EQ(DataFiles::Describe(contents.status, 9), "is not a plain file (a pipe, a device or a socket)");
  }
}

}  // namespace
}  // namespace platform
