#pragma once
// Every key the game keeps in the preference store, written once. The names
// are what stored files already hold, spelling included, so none may change.
// Per-level and per-gun keys are a prefix, the decimal index and a suffix.

#include <string>
#include <string_view>

namespace game {

class StoredKeys {
 public:
  StoredKeys() = delete;

  // Progress.
  static constexpr std::string_view TotalCash = "PlayerTotalCash";
  static constexpr std::string_view CurrentLevel = "CurrentLevel";
  static constexpr std::string_view SelectedGun = "SelectedGun";
  static constexpr std::string_view FirstTimePlayer = "FirstTimePlayer";
  static std::string LevelStatus(int level);        // "CurrentLevel" N "Status"
  static std::string LevelCompleteStatus(int level);  // "Level" N "CompleteStatus"
  static std::string LevelStars(int level);         // "Level" N "Stars"
  static std::string LevelBestTime(int level);      // "Level" N "BestTime"
  static std::string GunStatus(int gunID);          // "SetGun" N "Status"

  // The menu's own level row (Preferences).
  static constexpr std::string_view PreferencesSound = "_sound";
  static constexpr std::string_view PreferencesLevel = "_Level";
  static constexpr std::string_view PreferencesUnlockLevel = "_LevelUnlock";
  static constexpr std::string_view PreferencesScore = "_score";

  // Menu and shell.
  static constexpr std::string_view PrivacyShown = "firsttime";
  static constexpr std::string_view Rated = "isRated";
  static constexpr std::string_view Sounds = "Sounds";

  // Ads.
  static constexpr std::string_view RemoveAds = "RemoveAds";
  static constexpr std::string_view Showing2XRewarded = "Showing2XRewarded";

  // The remote feed's values.
  static constexpr std::string_view MoreGamesLinks = "MoreGamesLinks";
  static constexpr std::string_view MoreGameImageLink = "MoreGameImageLink";
  static constexpr std::string_view Version = "Version";
};

}  // namespace game
