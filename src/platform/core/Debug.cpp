/*
 * Turns each message into one escaped line, sends it to the spdlog logger and hands the same line
 * to every registered capture. One LogState holds the logger and the capture list, and its mutex
 * guards both. The logger is made on first use unless Configure has already set one. Trouble with
 * the log's own outputs is printed straight to stderr, so reporting it does not come back through
 * the log.
 */
#include "platform/core/Debug.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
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

// The log file's folder, made here so a failure names its own cause (spdlog
// would go on to report only that the file does not exist).
bool LogFolderReady(const std::string& filePath) {
  const std::filesystem::path folder = std::filesystem::path(filePath).parent_path();
  std::error_code error;
  // create_directories returns false for a folder that already exists as well as for a failure, so
  // the error code decides. A bare file name has an empty parent and needs no folder.
  if (folder.empty() || std::filesystem::create_directories(folder, error) || !error) return true;
  fmt::print(stderr, "log: cannot open log file {}: its folder {} cannot be made ({})\n", Debug::Escape(filePath),
             Debug::Escape(folder.string()), error.message());
  return false;
}

std::shared_ptr<spdlog::logger> MakeLogger(const Debug::Options& options) {
  std::vector<spdlog::sink_ptr> sinks;
  if (options.toStderr) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
  if (!options.filePath.empty() && LogFolderReady(options.filePath)) {
    try {
      sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
          options.filePath, std::max<std::size_t>(options.rotateBytes, 1), options.keepFiles));
    } catch (const spdlog::spdlog_ex& error) {
      // The game runs on without a log file; say so where the player can see it.
      fmt::print(stderr, "log: cannot open log file {}: {}\n", options.filePath, error.what());
    }
  }
  // With no sinks the logger is still valid; lines then reach only the captures.
  auto logger = std::make_shared<spdlog::logger>(AppIdentity::Current().name, sinks.begin(), sinks.end());
  // A file that stops taking lines (a full disk) is named once, in the log's
  // own words; spdlog's default says it again every second for the whole run.
  logger->set_error_handler([file = options.filePath, named = std::make_shared<std::atomic<bool>>(false)](
                                const std::string& error) {
    // exchange returns the old value, so just one caller gets past here even when several threads
    // fail together. The flag is behind a shared_ptr because std::function needs a copyable
    // handler and an atomic cannot be copied.
    if (named->exchange(true)) return;
    if (file.empty()) {
      fmt::print(stderr, "log: a line could not be written ({})\n", Debug::Escape(error));
      return;
    }
    fmt::print(stderr, "log: the log file {} cannot be written ({}); lines from now on may be missing from it\n",
               Debug::Escape(file), Debug::Escape(error));
  });
  logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %^%l%$ %v");
  logger->set_level(ToSpdlog(options.level));
  logger->flush_on(spdlog::level::info);
  return logger;
}

std::shared_ptr<spdlog::logger> CurrentLogger() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // Runs under the lock, which is not recursive, so MakeLogger must not log through Debug. The
  // returned shared_ptr keeps a logger alive for a thread still writing while Configure replaces
  // it.
  if (!state.logger) state.logger = MakeLogger({});
  return state.logger;
}

// How many bytes the well-formed UTF-8 character at the start of `text` takes
// (1 for a printable ASCII byte); 0 for a control byte or bytes that are not UTF-8.
std::size_t Utf8Length(std::string_view text) {
  // The text must not be empty. The lead byte's high bits give the length and its low bits start
  // the code point; 0xC3 0xA9 gives 3, then (3 << 6) | 0x29 = 0xE9.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80U) return lead >= 0x20U && lead != 0x7FU ? 1 : 0;
  std::size_t length = 0;
  unsigned int codePoint = 0;
  if ((lead & 0xE0U) == 0xC0U) {
    length = 2;
    codePoint = lead & 0x1FU;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3;
    codePoint = lead & 0x0FU;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4;
    codePoint = lead & 0x07U;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0U) != 0x80U) return 0;
    codePoint = (codePoint << 6U) | (next & 0x3FU);
  }
  // Indexed by length: the smallest code point that needs that many bytes. It rejects overlong
  // forms, such as 0xC0 0x8A, which would decode to a newline (0x0A, below 0x80).
  constexpr unsigned int kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = codePoint >= 0xD800U && codePoint <= 0xDFFFU;
  return codePoint < kLeast[length] || codePoint > 0x10FFFFU || surrogate ? 0 : length;
}

void AppendEscaped(std::string& line, char c) {
  switch (c) {
    case '\n': line += "\\n"; break;
    case '\r': line += "\\r"; break;
    case '\t': line += "\\t"; break;
    // Without the cast, a byte of 0x80 or more could be a negative char and print wrongly.
    default: line += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
  }
}

}  // namespace

void Debug::Configure(const Options& options) {
  // Built before the lock is taken, so opening the file does not hold up other threads that log.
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
  // Called before the lock below, because CurrentLogger takes the same mutex.
  CurrentLogger()->log(ToSpdlog(level), line);
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // Captures get lines of every level, even those the logger filters out. Record runs with the
  // lock held, so it must not log or create or destroy a LogCapture, or the thread would deadlock.
  for (LogCapture* capture : state.captures) capture->Record(level, line);
}

void Debug::Flush() { CurrentLogger()->flush(); }

std::string Debug::Escape(std::string_view message, std::size_t maxBytes) {
  // The limit counts bytes of the message, not of the result: an escaped byte can grow to four
  // characters, and the note about the cut is added on top. With a limit of 2, "a" followed by a
  // two-byte character backs up to 1 kept byte.
  std::size_t kept = std::min(message.size(), maxBytes);
  // Never cut a UTF-8 character in two.
  while (kept < message.size() && kept > 0 && (static_cast<unsigned char>(message[kept]) & 0xC0U) == 0x80U) --kept;
  const std::string_view text = message.substr(0, kept);
  std::string line;
  line.reserve(kept + 16);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8Length(text.substr(at));
    // U+0080 to U+009F, the C1 controls, are two bytes starting 0xC2.
    const bool c1Control = length == 2 && static_cast<unsigned char>(text[at]) == 0xC2U &&
                           static_cast<unsigned char>(text[at + 1]) < 0xA0U;
    if (length > 0 && !c1Control) {
      line.append(text.substr(at, length));
      at += length;
      continue;
    }
    // A malformed byte is escaped alone and decoding tries again at the next one; a C1 control
    // goes as a pair, so 0xC2 0x9B becomes \xc2\x9b.
    const std::size_t bytes = std::max<std::size_t>(length, 1);
    for (const char c : text.substr(at, bytes)) AppendEscaped(line, c);
    at += bytes;
  }
  // A message of 5000 ASCII bytes at the default limit of 4096 ends with "904 more bytes".
  if (kept < message.size()) line += fmt::format(" ... ({} more bytes)", message.size() - kept);
  return line;
}

// Matches the exact lower-case names; on failure `level` keeps its old value.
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

// Waits for a Write that is going through the list, so no thread is left using this capture's
// pointer once it is removed.
LogCapture::~LogCapture() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  std::erase(state.captures, this);
}

}  // namespace platform
