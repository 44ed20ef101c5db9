#include "platform/core/Debug.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/AppIdentity.h"
#include "platform/core/LogCapture.h"

namespace platform {
namespace {

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> logger;
  std::vector<LogCapture*> captures;
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Off: return spdlog::level::off;
  }
  return spdlog::level::info;
}

std::shared_ptr<spdlog::logger> MakeLogger(const Debug::Options& options) {
  std::vector<spdlog::sink_ptr> sinks;
  if (options.toStderr) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
  if (!options.filePath.empty()) {
    try {
      sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
          options.filePath, std::max<std::size_t>(options.rotateBytes, 1), options.keepFiles));
    } catch (const spdlog::spdlog_ex& error) {
      // The game runs on without a log file; say so where the player can see it.
      fmt::print(stderr, "log: cannot open log file {}: {}\n", options.filePath, error.what());
    }
  }
  auto logger = std::make_shared<spdlog::logger>(AppIdentity::Current().name, sinks.begin(), sinks.end());
  logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %^%l%$ %v");
  logger->set_level(ToSpdlog(options.level));
  logger->flush_on(spdlog::level::info);
  return logger;
}

std::shared_ptr<spdlog::logger> CurrentLogger() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.logger) state.logger = MakeLogger({});
  return state.logger;
}

}  // namespace

void Debug::Configure(const Options& options) {
  auto logger = MakeLogger(options);
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.logger = std::move(logger);
}

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
  const std::string line = Escape(message);
  CurrentLogger()->log(ToSpdlog(level), line);
  auto& state = State();
  std::lock_guard lock(state.mutex);
  for (LogCapture* capture : state.captures) capture->Record(level, line);
}

void Debug::Flush() { CurrentLogger()->flush(); }

std::string Debug::Escape(std::string_view message, std::size_t maxBytes) {
  std::size_t kept = std::min(message.size(), maxBytes);
  // Never cut a UTF-8 character in two.
  while (kept < message.size() && kept > 0 && (static_cast<unsigned char>(message[kept]) & 0xC0U) == 0x80U) --kept;
  std::string line;
  line.reserve(kept + 16);
  for (const char c : message.substr(0, kept)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      line += c;
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else {
      line += fmt::format("\\x{:02x}", byte);
    }
  }
  if (kept < message.size()) line += fmt::format(" ... ({} more bytes)", message.size() - kept);
  return line;
}

bool Debug::ParseLevel(std::string_view text, LogLevel& level) {
  static constexpr std::pair<std::string_view, LogLevel> kLevels[] = {
      {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
      {"error", LogLevel::Error}, {"off", LogLevel::Off}};
  for (const auto& [name, value] : kLevels) {
    if (name == text) {
      level = value;
      return true;
    }
  }
  return false;
}

// Registration lives here so the capture list shares the log's lock.
LogCapture::LogCapture() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.captures.push_back(this);
}

LogCapture::~LogCapture() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase(state.captures, this);
}

}  // namespace platform
