#pragma once
// The debug log: one line per call, to stderr and (when configured) a log file.
// Safe to call from any thread. Tests read what was written through LogCapture.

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
  };

  static void Configure(const Options& options);  // replaces the outputs; captures stay
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Parses "debug", "info", "warning", "error" or "off"; false when unknown.
  static bool ParseLevel(std::string_view text, LogLevel& level);
};

}  // namespace platform
