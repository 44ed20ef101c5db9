#include "platform/prefs/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdint>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>

#include "platform/core/Debug.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAll = "DELETE FROM prefs";

bool IsCorruption(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The connection's own message when it is about `rc`; SQLite's text for the
// code when the code came from elsewhere (the connection then says "not an error").
std::string ErrorText(sqlite3* db, int rc) {
  if (db == nullptr || sqlite3_errcode(db) == SQLITE_OK) return sqlite3_errstr(rc);
  return sqlite3_errmsg(db);
}

// Puts a statement back to its unused state when a step is done with it, so
// it holds no read or write lock between saves.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
  ~ResetOnExit() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* statement_;
};

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  int size = sqlite3_column_bytes(row, column);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

// What a stored value the game cannot use looks like, for the warning.
std::string DescribeUnusable(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return fmt::format("the integer {}, outside the 32-bit range", sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
      return fmt::format("the real number {}", sqlite3_column_double(row, column));
    case SQLITE_BLOB:
      return fmt::format("a blob of {} bytes", sqlite3_column_bytes(row, column));
    case SQLITE_NULL:
      return "NULL";
    default:
      return "a value of unknown type";
  }
}

bool FitsInt(sqlite3_int64 value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

std::string LocalTimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Runs a statement that answers one text value (a pragma or a lookup).
int StepText(sqlite3* db, const char* sql, std::string& text) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) text = ColumnText(statement, 0);
  sqlite3_finalize(statement);
  return rc;
}

bool IsBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Runs `step` again while the file is busy, up to `timeoutMs`. SQLite's own
// busy wait is skipped when two connections both hold a read lock and want to
// write (a deadlock it refuses to wait on): two copies switching a new file to
// WAL at the same moment meet exactly that, and one of them must wait here.
template <typename Step>
int RetryWhileBusy(int timeoutMs, Step step) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int rc = step();
  while (IsBusy(rc) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    rc = step();
  }
  return rc;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  return fs::path(file.string() + std::string(suffix));
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

// The process holding a write lock on `path`'s bytes [start, start + length), or 0.
pid_t WriteLockHolder(const fs::path& path, off_t start, off_t length) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct flock probe {};
  probe.l_type = F_RDLCK;  // meets only write locks
  probe.l_whence = SEEK_SET;
  probe.l_start = start;
  probe.l_len = length;
  const bool asked = fcntl(fd, F_GETLK, &probe) == 0;
  ::close(fd);
  return asked && probe.l_type != F_UNLCK ? probe.l_pid : 0;
}

// Another process writing to the store: SQLite's write lock in the -shm file
// (WAL mode), else its reserved byte in the file itself (rollback journal).
pid_t StoreWriter(const fs::path& file) {
  constexpr off_t kWalWriteLock = 120;
  constexpr off_t kReservedByte = 0x40000001;
  if (const pid_t pid = WriteLockHolder(fs::path(file.string() + "-shm"), kWalWriteLock, 1)) return pid;
  return WriteLockHolder(file, kReservedByte, 1);
}

bool WalHoldsChanges(const fs::path& file) {
  std::error_code error;
  const fs::path wal = WithSuffix(file, "-wal");
  if (!Exists(wal)) return false;
  const std::uintmax_t size = fs::file_size(wal, error);
  return error || size > 0;
}

// What stands at `path` in place of a file, in the words a player can act on.
std::string NotAFile(const fs::path& path) {
  std::error_code error;
  if (fs::is_symlink(path, error)) {
    const fs::path target = fs::read_symlink(path, error);
    if (!error && !fs::exists(path, error)) {
      return fmt::format("it is a link to {}, which does not exist", target.string());
    }
  }
  if (fs::is_directory(path, error)) return "it is a folder, not a regular file";
  return "it is not a regular file";
}

// `file` as the path of a file: URI, every byte but the unreserved ones escaped.
std::string UriPath(const fs::path& file) {
  std::string uri;
  for (const char c : file.string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += c;
    } else {
      uri += fmt::format("%{:02X}", byte);
    }
  }
  return uri;
}

// A name beside `file` that no file (nor its -wal/-shm) holds yet.
fs::path FreeAsideName(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + LocalTimeStamp();
  fs::path candidate = base;
  for (int counter = 2; Exists(candidate) || Exists(WithSuffix(candidate, "-wal")) ||
                        Exists(WithSuffix(candidate, "-shm"));
       ++counter) {
    candidate = fmt::format("{}-{}", base, counter);
  }
  return candidate;
}

// Renames the bad file and its journal siblings aside; empty path on failure,
// with what went wrong in `detail`. The bytes are kept as they are.
fs::path MoveAside(const fs::path& file, std::string& detail) {
  const fs::path aside = FreeAsideName(file);
  std::error_code error;
  fs::rename(file, aside, error);
  if (error) {
    detail = fmt::format("it could not be renamed to {} ({})", aside.string(), error.message());
    return {};
  }
  for (std::string_view suffix : {"-wal", "-shm"}) {
    const fs::path sibling = WithSuffix(file, suffix);
    if (!Exists(sibling)) continue;
    fs::rename(sibling, WithSuffix(aside, suffix), error);
    if (!error) continue;
    // A stale journal beside a fresh file could be replayed into it.
    detail = fmt::format("it was moved to {} but {} could not be moved ({})", aside.string(),
                         sibling.string(), error.message());
    return {};
  }
  return aside;
}

}  // namespace

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::Open(const fs::path& file, Options options) {
  // Absolute, so a name such as "file:..." is never read as a URI.
  std::error_code error;
  const fs::path path = fs::absolute(file, error);
  if (error) {
    Debug::LogError(fmt::format("preferences: cannot use {} ({}); running on a memory store",
                                file.string(), error.message()));
    return std::make_unique<MemoryPreferenceStore>(true);
  }

  for (int attempt = 0; attempt < 2; ++attempt) {
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, options));
    std::string detail;
    OpenProblem problem = store->Connect(detail);
    if (problem == OpenProblem::None) problem = store->Examine(detail);
    if (problem == OpenProblem::None) problem = store->Settle(detail);
    if (problem == OpenProblem::None) return store;
    store.reset();  // closes the file before it is moved

    if (problem == OpenProblem::Unusable || attempt > 0) return MemoryStoreInPlaceOf(path, options, detail);

    std::string moveDetail;
    const fs::path aside = MoveAside(path, moveDetail);
    if (aside.empty()) {
      Debug::LogError(fmt::format(
          "preferences: {} is corrupt ({}) and {}; running on a memory store", path.string(),
          detail, moveDetail));
      return std::make_unique<MemoryPreferenceStore>(true);
    }
    Debug::LogError(fmt::format(
        "preferences: {} is corrupt ({}); moved it to {} and started a fresh store",
        path.string(), detail, aside.string()));
  }
  return std::make_unique<MemoryPreferenceStore>(true);
}

// The file cannot take the run's writes, yet what it holds is the player's
// progress: the run plays on a copy of it in memory when it can still be read.
std::unique_ptr<PreferenceStore> SqlitePreferenceStore::MemoryStoreInPlaceOf(const fs::path& file, Options options,
                                                                             const std::string& why) {
  auto memory = std::make_unique<MemoryPreferenceStore>(true);
  const std::size_t copied = CopyInto(*memory, file, options);
  const std::string holding = copied > 0 ? fmt::format(" holding its {} stored value(s)", copied) : std::string();
  Debug::LogError(fmt::format("preferences: cannot use {}: {}; running on a memory store{}, the file is left untouched",
                              file.string(), why, holding));
  return memory;
}

std::size_t SqlitePreferenceStore::CopyInto(MemoryPreferenceStore& memory, const fs::path& file, Options options) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return 0;
  for (const bool immutable : {false, true}) {
    // A plain read needs the -shm file, which a read-only folder or a full
    // disk cannot give; the file read as unchanging is whole only when no WAL
    // beside it holds changes (a failed open may leave an empty one).
    if (immutable && WalHoldsChanges(file)) return 0;
    std::unique_ptr<SqlitePreferenceStore> reader(new SqlitePreferenceStore(file, options));
    std::string detail;
    if (!reader->ConnectReadOnly(immutable) || reader->Examine(detail) != OpenProblem::None) continue;
    std::size_t copied = 0;
    for (const auto& [key, value] : reader->values_) {
      if (const int* number = std::get_if<int>(&value)) {
        memory.SetInt(key, *number);
      } else if (const std::string* text = std::get_if<std::string>(&value)) {
        memory.SetString(key, *text);
      } else {
        continue;
      }
      ++copied;
    }
    return copied;
  }
  return 0;
}

bool SqlitePreferenceStore::ConnectReadOnly(bool immutable) {
  const std::string name = immutable ? "file:" + UriPath(file_) + "?immutable=1" : file_.string();
  const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
  if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) return false;
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
  KeepJournalOnClose(true);
  return true;
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, Options options)
    : file_(std::move(file)), options_(options) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_finalize(eraseAll_);
  sqlite3_close(db_);
}

SqlitePreferenceStore::OpenProblem SqlitePreferenceStore::Connect(std::string& detail) {
  // SQLite opens no path longer than its limit less its longest suffix
  // ("-journal"); past it, it would say only that the file cannot be opened.
  const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  const std::size_t longest = vfs != nullptr ? static_cast<std::size_t>(vfs->mxPathname) - std::strlen("-journal") : 0;
  if (longest > 0 && file_.string().size() > longest) {
    detail = fmt::format("its path is {} bytes long, and the store opens paths of up to {} bytes", file_.string().size(),
                         longest);
    return OpenProblem::Unusable;
  }
  std::error_code error;
  if (Exists(file_) && !fs::is_regular_file(file_, error)) {
    detail = NotAFile(file_);
    return OpenProblem::Unusable;
  }
  for (std::string_view suffix : {"-wal", "-shm"}) {
    const fs::path sibling = WithSuffix(file_, suffix);
    if (Exists(sibling) && !fs::is_regular_file(sibling, error)) {
      detail = fmt::format("{} beside it is not a regular file", sibling.string());
      return OpenProblem::Unusable;
    }
  }
  fs::create_directories(file_.parent_path(), error);
  if (error) {
    detail = fmt::format("its folder cannot be made ({})", error.message());
    return OpenProblem::Unusable;
  }

  int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    detail = Cause(rc);
    return OpenProblem::Unusable;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Another copy of the game on the same file: wait for its write, within bounds.
  sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
  // Until the file has passed its checks, closing must neither replay its WAL
  // into it nor delete that WAL: a bad file is moved aside exactly as found.
  KeepJournalOnClose(true);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    detail = Cause(SQLITE_READONLY);
    return OpenProblem::Unusable;
  }
  return OpenProblem::None;
}

// Reads only: the integrity check, the shape of an existing prefs table, its rows.
SqlitePreferenceStore::OpenProblem SqlitePreferenceStore::Examine(std::string& detail) {
  std::string verdict;
  int rc = StepText(db_, "PRAGMA quick_check", verdict);
  if (rc != SQLITE_ROW) {
    detail = Cause(rc);
    return IsCorruption(rc) ? OpenProblem::Corrupt : OpenProblem::Unusable;
  }
  if (verdict != "ok") {
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
    detail = fmt::format("the integrity check found: {}", verdict);
    return OpenProblem::Corrupt;
  }

  std::string found;
  rc = StepText(db_, "SELECT type FROM sqlite_master WHERE name = 'prefs'", found);
  if (rc == SQLITE_DONE) return OpenProblem::None;  // a new file: Settle makes the table
  if (rc != SQLITE_ROW) return SchemaProblem(rc, detail);
  OpenProblem problem = Prepare(detail);
  return problem == OpenProblem::None ? LoadRows(detail) : problem;
}

// The first writes: journal settings and, in a new file, the table.
SqlitePreferenceStore::OpenProblem SqlitePreferenceStore::Settle(std::string& detail) {
  KeepJournalOnClose(false);

  // WAL with FULL sync: a commit is on disk when Save returns.
  std::string mode;
  int rc = RetryWhileBusy(options_.busyTimeoutMs, [&] { return StepText(db_, "PRAGMA journal_mode=WAL", mode); });
  if (rc != SQLITE_ROW) {
    detail = Cause(rc);
    return IsCorruption(rc) ? OpenProblem::Corrupt : OpenProblem::Unusable;
  }
  if (mode != "wal") {
    Debug::LogWarning(fmt::format("preferences: {} stays in journal mode {}", file_.string(), mode));
  }
  rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    detail = Cause(rc);
    return IsCorruption(rc) ? OpenProblem::Corrupt : OpenProblem::Unusable;
  }
  if (upsert_) return OpenProblem::None;
  rc = RetryWhileBusy(options_.busyTimeoutMs, [&] { return sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr); });
  if (rc != SQLITE_OK) return SchemaProblem(rc, detail);
  return Prepare(detail);
}

void SqlitePreferenceStore::KeepJournalOnClose(bool keep) {
  int flag = keep ? 1 : 0;
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, flag, nullptr);
  sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}

SqlitePreferenceStore::OpenProblem SqlitePreferenceStore::Prepare(std::string& detail) {
  for (auto [sql, statement] : {std::pair{kUpsert, &upsert_}, std::pair{kErase, &erase_},
                                std::pair{kEraseAll, &eraseAll_}}) {
    int rc = sqlite3_prepare_v2(db_, sql, -1, statement, nullptr);
    if (rc != SQLITE_OK) return SchemaProblem(rc, detail);
  }
  return OpenProblem::None;
}

// A plain error while making, reading or preparing for the prefs table means
// the table is not shaped as the store needs: the file is as unusable as a
// damaged one. Anything else (busy, out of memory) is not the file's fault.
SqlitePreferenceStore::OpenProblem SqlitePreferenceStore::SchemaProblem(int rc, std::string& detail) {
  const bool badSchema = (rc & 0xff) == SQLITE_ERROR;
  detail = badSchema ? fmt::format("its prefs table cannot be used: {}", ErrorText(db_, rc))
                     : Cause(rc);
  return badSchema || IsCorruption(rc) ? OpenProblem::Corrupt : OpenProblem::Unusable;
}

SqlitePreferenceStore::OpenProblem SqlitePreferenceStore::LoadRows(std::string& detail) {
  sqlite3_stmt* rows = nullptr;
  int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &rows, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(rows);
    if (rc == SQLITE_ROW) KeepRow(rows);
  }
  sqlite3_finalize(rows);
  if (rc == SQLITE_DONE) return OpenProblem::None;
  values_.clear();
  return SchemaProblem(rc, detail);
}

// One loaded row; a row the game cannot use is kept as Unreadable with one warning.
void SqlitePreferenceStore::KeepRow(sqlite3_stmt* row) {
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
    Debug::LogWarning(fmt::format("preferences: {} holds a row whose key is not text; it is ignored",
                                  file_.string()));
    return;
  }
  std::string key = ColumnText(row, 0);
  int type = sqlite3_column_type(row, 1);
  if (type == SQLITE_TEXT) {
    values_.insert_or_assign(std::move(key), ColumnText(row, 1));
    return;
  }
  if (type == SQLITE_INTEGER && FitsInt(sqlite3_column_int64(row, 1))) {
    values_.insert_or_assign(std::move(key), static_cast<int>(sqlite3_column_int64(row, 1)));
    return;
  }
  // {:?} quotes and escapes a key typed into the file, so it stays on one log line.
  Debug::LogWarning(fmt::format("preferences: key {:?} in {} holds {}; it reads as the default",
                                key, file_.string(), DescribeUnusable(row, 1)));
  values_.insert_or_assign(std::move(key), Unreadable{});
}

// What went wrong, in the words of the cause a player can act on.
std::string SqlitePreferenceStore::Cause(int rc) const {
  const std::string sqlite = ErrorText(db_, rc);
  const int primary = rc & 0xff;
  if (IsBusy(rc)) {
    const pid_t writer = StoreWriter(file_);
    const std::string who = writer != 0 ? fmt::format("process {}", writer) : std::string("another process");
    return fmt::format("the store is locked by {} (another copy of the game?) for longer than {} ms ({})", who,
                       options_.busyTimeoutMs, sqlite);
  }
  if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_PERM) {
    const fs::path folder = file_.parent_path();
    if (::access(folder.c_str(), W_OK) != 0) {
      return fmt::format("the folder {} is not writable: {} ({})", folder.string(), std::strerror(errno), sqlite);
    }
    if (Exists(file_) && ::access(file_.c_str(), W_OK) != 0) {
      return fmt::format("the file is not writable: {} ({})", std::strerror(errno), sqlite);
    }
  }
  // SQLite's words alone ("disk I/O error") hide what the system said (no space left).
  const int system = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
  if (system != 0 && (primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_CANTOPEN)) {
    return fmt::format("{} ({})", std::strerror(system), sqlite);
  }
  return sqlite;
}

void SqlitePreferenceStore::WarnWrongType(std::string_view key, const char* stored, const char* read) const {
  if (wrongTypeWarned_.find(key) != wrongTypeWarned_.end()) return;
  wrongTypeWarned_.emplace(key);
  Debug::LogWarning(fmt::format("preferences: key {:?} in {} holds {} where {} is read; it reads as the default",
                                key, file_.string(), stored, read));
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  if (const int* value = std::get_if<int>(&found->second)) return *value;
  if (std::holds_alternative<std::string>(found->second)) WarnWrongType(key, "text", "an integer");
  return defaultValue;
}

std::string SqlitePreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::string(defaultValue);
  if (const std::string* value = std::get_if<std::string>(&found->second)) return *value;
  if (std::holds_alternative<int>(found->second)) WarnWrongType(key, "an integer", "text");
  return std::string(defaultValue);
}

PreferenceStore::Kind SqlitePreferenceStore::KindOf(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return Kind::Absent;
  if (std::holds_alternative<int>(found->second)) return Kind::Int;
  if (std::holds_alternative<std::string>(found->second)) return Kind::Text;
  return Kind::Unreadable;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  MarkDirty(key);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  MarkDirty(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  MarkDirty(key);
}

void SqlitePreferenceStore::DeleteAll() {
  values_.clear();
  dirty_.clear();
  clearAll_ = true;
}

void SqlitePreferenceStore::MarkDirty(std::string_view key) {
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

bool SqlitePreferenceStore::Save() {
  if (!clearAll_ && dirty_.empty()) return true;

  std::string detail;
  if (WriteTransaction(detail)) {
    dirty_.clear();
    clearAll_ = false;
    return true;
  }
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  const std::size_t changes = dirty_.size() + (clearAll_ ? 1 : 0);
  Debug::LogError(fmt::format(
      "preferences: could not save {} change(s) to {}: {}; they stay pending for the next save",
      changes, file_.string(), detail));
  return false;
}

bool SqlitePreferenceStore::WriteTransaction(std::string& detail) {
  // IMMEDIATE takes the write lock up front, so a busy file fails before any write.
  if (int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
    detail = Cause(rc);
    return false;
  }
  if (!WritePending(detail)) return false;
  if (int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
    detail = Cause(rc);
    return false;
  }
  return true;
}

bool SqlitePreferenceStore::WritePending(std::string& detail) {
  if (clearAll_) {
    ResetOnExit reset(eraseAll_);
    if (int rc = sqlite3_step(eraseAll_); rc != SQLITE_DONE) {
      detail = Cause(rc);
      return false;
    }
  }
  for (const std::string& key : dirty_) {
    auto found = values_.find(key);
    sqlite3_stmt* statement = found == values_.end() ? erase_ : upsert_;
    ResetOnExit reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (found != values_.end()) {
      if (const int* number = std::get_if<int>(&found->second)) {
        sqlite3_bind_int(statement, 2, *number);
      } else if (const std::string* text = std::get_if<std::string>(&found->second)) {
        sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
      } else {
        continue;  // an unreadable row is never written back
      }
    }
    if (int rc = sqlite3_step(statement); rc != SQLITE_DONE) {
      detail = fmt::format("{} (writing key {:?})", Cause(rc), key);
      return false;
    }
  }
  return true;
}

}  // namespace platform
