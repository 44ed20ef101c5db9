#pragma once
// Opens the game's files in one place. Reads go through SDL's RWops, so the
// same call reads a file on disk and an asset packed into a phone's app.

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

class DataFiles {
 public:
  enum class Status { kRead, kMissing, kFolder, kNotAFile, kTooLarge, kUnreadable };

  struct Contents {
    Status status = Status::kUnreadable;
    std::string bytes;  // the whole file when status is kRead
    bool ok() const { return status == Status::kRead; }
  };

  // The whole file, refused when it holds more than `maxBytes`.
  static Contents Read(const std::filesystem::path& file, std::size_t maxBytes);

  // Words for a failed read, for log lines: "not found", "larger than N bytes"...
  static std::string Describe(Status status, std::size_t maxBytes);
};

}  // namespace platform
