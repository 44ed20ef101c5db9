/*
 * Keeps preferences in an ordered map whose values are either an int or a string. Reads look the
 * key up and fall back to the caller's default when it is absent or holds the other type; writes
 * change the map at once, so Save has nothing to flush.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

namespace platform {

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  // get_if gives null for a stored string instead of throwing, which leads to the default.
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string(defaultValue);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
  // Replaces an existing value along with its type, so an int can overwrite text.
  values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
}

void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

bool MemoryPreferenceStore::Save() { return !standsInForAFile_; }

}  // namespace platform

namespace platform {

// With two possible value types, whatever is not an int is text, and Unreadable is never returned.
PreferenceStore::Kind MemoryPreferenceStore::KindOf(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return Kind::Absent;
  return std::holds_alternative<int>(found->second) ? Kind::Int : Kind::Text;
}

}  // namespace platform
