#include "platform/prefs/PlayerPrefs.h"

#include "platform/prefs/MemoryPreferenceStore.h"

namespace platform {
namespace {

PreferenceStore*& Installed() {
  static PreferenceStore* store = nullptr;
  return store;
}

PreferenceStore& BuiltIn() {
  static MemoryPreferenceStore store;
  return store;
}

}  // namespace

void PlayerPrefs::Use(PreferenceStore* store) { Installed() = store; }

PreferenceStore& PlayerPrefs::Store() {
  PreferenceStore* store = Installed();
  return store ? *store : BuiltIn();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return Store().GetInt(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

PreferenceStore::Kind PlayerPrefs::KindOf(std::string_view key) { return Store().KindOf(key); }

void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}

void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace platform
