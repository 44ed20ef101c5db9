/*
 * Keeps two full copies of the preferences that start out equal, and lets Save replace the second
 * with the first while savesLeft_ lasts. With savesBeforeCrash 1, the first Save is kept and a
 * value set after it is missing from saved().
 */
#include "support/CrashingStore.h"

namespace testsupport {

CrashingStore::CrashingStore(const platform::MemoryPreferenceStore& live, int savesBeforeCrash)
    : live_(live), saved_(live), savesLeft_(savesBeforeCrash) {}

int CrashingStore::GetInt(std::string_view key, int defaultValue) const { return live_.GetInt(key, defaultValue); }

std::string CrashingStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return live_.GetString(key, defaultValue);
}

bool CrashingStore::HasKey(std::string_view key) const { return live_.HasKey(key); }

platform::PreferenceStore::Kind CrashingStore::KindOf(std::string_view key) const { return live_.KindOf(key); }

void CrashingStore::SetInt(std::string_view key, int value) { live_.SetInt(key, value); }

void CrashingStore::SetString(std::string_view key, std::string_view value) { live_.SetString(key, value); }

void CrashingStore::DeleteKey(std::string_view key) { live_.DeleteKey(key); }

void CrashingStore::DeleteAll() { live_.DeleteAll(); }

bool CrashingStore::Save() {
  // Still answers true, so the caller runs on as if the save had worked. A count of zero or less
  // keeps no save at all.
  if (savesLeft_ <= 0) return true;  // the process is gone; nothing reaches the file
  --savesLeft_;
  saved_ = live_;
  return true;
}

}  // namespace testsupport
