/*
 * Keeps the recorded lines in one list behind one mutex, so threads can record while another
 * reads. Lines and Texts hand out copies, which stay valid after a later Record or Clear.
 */
#include "platform/core/LogCapture.h"

#include <algorithm>

namespace platform {

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  texts.reserve(lines_.size());
  for (const Line& line : lines_) texts.push_back(line.text);
  return texts;
}

// Must not lock here: Count takes the mutex, which is not recursive. An empty substring matches
// every line.
bool LogCapture::Contains(std::string_view substring) const { return Count(substring) > 0; }

std::size_t LogCapture::Count(std::string_view substring) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
    return line.text.find(substring) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

void LogCapture::Record(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
}

}  // namespace platform
