#pragma once
// A preference store as a crash leaves it: what each Save wrote is kept apart
// from what was set since, and after a given number of saves the process
// "dies", so later saves keep nothing. Tests read `saved()` to see what the
// next start would find. Reads and writes go to the live values as usual.

#include <string>
#include <string_view>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"

namespace testsupport {

class CrashingStore final : public platform::PreferenceStore {
 public:
  // `live` holds the values the run starts with, as if saved already.
  CrashingStore(const platform::MemoryPreferenceStore& live, int savesBeforeCrash);

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  bool HasKey(std::string_view key) const override;
  Kind KindOf(std::string_view key) const override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override;

  // What the file would hold after the crash.
  const platform::MemoryPreferenceStore& saved() const { return saved_; }

 private:
  platform::MemoryPreferenceStore live_;
  platform::MemoryPreferenceStore saved_;
  int savesLeft_;
};

}  // namespace testsupport
