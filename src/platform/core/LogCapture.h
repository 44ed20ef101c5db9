#pragma once
// Records every line written to the debug log while it lives, whatever the
// configured level, from every thread. Used by tests and the script console.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Debug.h"

namespace platform {

class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  std::vector<std::string> Texts() const;
  bool Contains(std::string_view substring) const;    // any line holds it
  std::size_t Count(std::string_view substring) const;  // lines that hold it
  void Clear();

  // Called by the log for each line.
  void Record(LogLevel level, std::string_view text);

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace platform
