#pragma once
// The one preference store the game talks to, reached statically. The app
// installs the store it opened; until then, and after Use(nullptr), a built-in
// memory store answers, so there is always a store behind the calls. The
// installed store is owned by whoever installed it. Main thread only.

#include <string>
#include <string_view>

#include "platform/prefs/PreferenceStore.h"

namespace platform {

class PlayerPrefs {
 public:
  PlayerPrefs() = delete;

  // The store behind the calls; nullptr goes back to the built-in memory store.
  static void Use(PreferenceStore* store);
  static PreferenceStore& Store();

  // Reads.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);
  static PreferenceStore::Kind KindOf(std::string_view key);

  // Writes.
  static void SetInt(std::string_view key, int value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Flush. Inside a Batch it only asks for the batch's save and answers true.
  static bool Save();

  // Saves asked for while a batch is alive wait for its end, where one Save
  // writes them all: writes that belong together (a purchase's price and its
  // gun) reach the file in one transaction, so a crash keeps both or neither.
  // Batches nest; the outermost one saves.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };
};

}  // namespace platform
