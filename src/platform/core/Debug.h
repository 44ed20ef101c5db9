#pragma once
// The debug log: one line per call, to stderr and (when configured) a log file
// that is rotated by size. Each line carries the date and time. A message is
// written as one line whatever it holds: control characters are escaped and
// it is cut to a bounded length, so text from outside (a remote value, a
// response body, a file name) can neither forge a line nor flood the file.
// Safe to call from any thread. Tests read what was written through LogCapture.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error, Off };

class Debug {
 public:
  struct Options {
    LogLevel level = LogLevel::Info;  // lines below this level are not written out
    std::string filePath;             // empty: no log file
    bool toStderr = true;
    std::size_t rotateBytes = 1024 * 1024;  // the file is moved aside at this size...
    std::size_t keepFiles = 3;              // ...keeping this many older ones (<name>.1.log, ...)
  };

  // Longest message written; longer ones are cut and say how much was left out.
  static constexpr std::size_t kMaxMessageBytes = 4096;

  static void Configure(const Options& options);  // replaces the outputs; captures stay
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void Write(LogLevel level, std::string_view message);
  // Writes out whatever the outputs still hold (debug lines are not flushed one by one).
  static void Flush();

  // The message as it is written: control characters (C1 ones too) and bytes that are not
  // UTF-8 escaped (\n, \t, \x1b, \xc2\x9b...), cut to `maxBytes`.
  static std::string Escape(std::string_view message, std::size_t maxBytes = kMaxMessageBytes);

  // Parses "debug", "info", "warning", "error" or "off"; false when unknown.
  static bool ParseLevel(std::string_view text, LogLevel& level);
};

}  // namespace platform
