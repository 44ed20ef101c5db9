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

// Open batches, and whether a save was asked for inside them. A batch lives
// within one call of the game's, so nothing is left open between runs.
struct BatchState {
  int open = 0;
  bool saveAsked = false;
};

BatchState& Batches() {
  static BatchState state;
  return state;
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

bool PlayerPrefs::Save() {
  if (Batches().open > 0) {
    Batches().saveAsked = true;
    return true;
  }
  return Store().Save();
}

PlayerPrefs::Batch::Batch() { ++Batches().open; }

PlayerPrefs::Batch::~Batch() {
  BatchState& state = Batches();
  if (--state.open > 0 || !state.saveAsked) return;
  state.saveAsked = false;
  Store().Save();  // a failure is logged by the store, and its changes stay pending
}

}  // namespace platform
