#pragma once
// The preference store kept in a SQLite file. Every row is loaded at open and
// reads are served from memory; writes are remembered as pending until Save()
// writes them all in one durable transaction. Opening never stops the game: a
// corrupt file is moved aside (never deleted) and a fresh one started, and a
// path that cannot be used at all gives a memory store instead (holding the
// file's values when it can still be read). Changes not saved when the store
// closes are dropped; the app flushes on a clean quit.
// Several copies of the game may share the file: an open or a save waits a
// bounded time for another's write, and a failure names its real cause (the
// folder not writable, the lock held by process N).

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class MemoryPreferenceStore;

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opening: the store kept in `file` (parent folders are made), or a memory
  // store when the file cannot be used. Never null.
  struct Options {
    // How long an open or a save waits for another copy of the game writing to the same file.
    int busyTimeoutMs = 3000;
  };
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file, Options options);
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file) { return Open(file, Options{}); }

  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  // Reads, from memory. A stored value the game cannot use reads as the
  // default; one of the other type does too, with one warning per key.
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  bool HasKey(std::string_view key) const override;
  Kind KindOf(std::string_view key) const override;

  // Writes, pending until the next Save().
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  // Flush: one transaction; on failure it is rolled back and the changes stay pending.
  bool Save() override;

 private:
  // A row whose value is neither a 32-bit integer nor text: seen by HasKey only.
  struct Unreadable {};
  using Value = std::variant<Unreadable, int, std::string>;
  enum class OpenProblem { None, Corrupt, Unusable };

  SqlitePreferenceStore(std::filesystem::path file, Options options);

  // A file that cannot be used for the run: a memory store, with the file's
  // values when it can still be read. CopyInto says how many it copied.
  static std::unique_ptr<PreferenceStore> MemoryStoreInPlaceOf(const std::filesystem::path& file, Options options,
                                                               const std::string& why);
  static std::size_t CopyInto(MemoryPreferenceStore& memory, const std::filesystem::path& file, Options options);
  bool ConnectReadOnly(bool immutable);

  // Opening steps; each says what went wrong in `detail`.
  OpenProblem Connect(std::string& detail);
  OpenProblem Examine(std::string& detail);
  OpenProblem Settle(std::string& detail);
  OpenProblem Prepare(std::string& detail);
  OpenProblem LoadRows(std::string& detail);
  OpenProblem SchemaProblem(int rc, std::string& detail);
  void KeepRow(sqlite3_stmt* row);
  void KeepJournalOnClose(bool keep);

  // Saving steps; each says what went wrong in `detail`.
  bool WriteTransaction(std::string& detail);
  bool WritePending(std::string& detail);
  void MarkDirty(std::string_view key);
  std::string Cause(int rc) const;
  void WarnWrongType(std::string_view key, const char* stored, const char* read) const;

  std::filesystem::path file_;
  Options options_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;  // keys set or deleted since the last Save
  bool clearAll_ = false;                      // DeleteAll since the last Save
  mutable std::set<std::string, std::less<>> wrongTypeWarned_;
};

}  // namespace platform
