#pragma once
// The key/value preference store: 32-bit integers and strings under string keys.
// Reads of absent keys give the caller's default; writes are visible at once;
// Save() writes every change since the last save in one go.

#include <limits>
#include <string>
#include <string_view>

namespace platform {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // Reads: a key that is absent, or holds the other type, gives the default.
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  // What the key holds. Stores override it to answer without a read of the
  // wrong type; this one tells them apart by reads with two unlikely defaults each.
  enum class Kind { Absent, Int, Text, Unreadable };
  virtual Kind KindOf(std::string_view key) const {
    if (!HasKey(key)) return Kind::Absent;
    if (GetInt(key, std::numeric_limits<int>::min()) != std::numeric_limits<int>::min() ||
        GetInt(key, std::numeric_limits<int>::max()) != std::numeric_limits<int>::max()) {
      return Kind::Int;
    }
    if (GetString(key, "\x01-") != "\x01-" || GetString(key, "\x02-") != "\x02-") return Kind::Text;
    return Kind::Unreadable;
  }

  // Writes: visible to the next read at once, persisted by the next Save().
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Flush: every change since the last flush, all or nothing. False when the
  // changes could not be written (the reason is logged; they stay pending).
  virtual bool Save() = 0;
};

}  // namespace platform
