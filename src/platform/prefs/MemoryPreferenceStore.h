#pragma once
// A preference store that lives only in memory: what the tests install, and
// what the game falls back to when the preference file cannot be used. Save()
// has nowhere to write and nothing outlives the object: it answers true, or
// false for a store standing in for a file, whose changes are then not kept.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/prefs/PreferenceStore.h"

namespace platform {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  // `standsInForAFile`: the store a run falls back on when its file cannot be
  // used, so its saves say that nothing was kept.
  explicit MemoryPreferenceStore(bool standsInForAFile) : standsInForAFile_(standsInForAFile) {}

  // Reads.
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  bool HasKey(std::string_view key) const override;
  Kind KindOf(std::string_view key) const override;

  // Writes.
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  // Flush: nothing to write; true, unless the store stands in for a file.
  bool Save() override;

 private:
  bool standsInForAFile_ = false;
  std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace platform
