#pragma once
// The player's progress in the preference store: cash, the current level, each
// level's lock state, completion, stars and best time, gun ownership, the
// selected gun and the first-run marker. Every setter flushes the store at once.

#include <string>
#include <string_view>

namespace game {

class PrefsManager {
 public:
  PrefsManager() = delete;

  // Status words callers store and compare with.
  static constexpr std::string_view locked = "Locked";
  static constexpr std::string_view unLocked = "Unlocked";
  static constexpr std::string_view completed = "Completed";
  static constexpr std::string_view yes = "Yes";
  static constexpr std::string_view no = "No";

  // Cash: setTotalCash adds `amount` (negative subtracts) to the stored total.
  static void setTotalCash(int amount);
  static int getTotalCash();

  // The level to play next.
  static void setCurrentLevel(int index);
  static int getCurrentLevel();

  // Per level: lock state, completion ("Null" when never won), stars, best time in seconds.
  static void setCurrentLevelStatus(int index, std::string_view status);
  static std::string getCurrentLevelStatus(int index);
  static void setLevelCompleteStatus(int index, std::string_view status);
  static std::string getLevelCompleteStatus(int index);
  static void setLevelsStars(int level, int stars);
  static int getLevelsStars(int level);
  static void setLevelBestTime(int level, int second);
  static int getLevelBestTime(int level);

  // Guns: the selected one (1 when never chosen) and each one's ownership.
  static void setSelectedGun(int index);
  static int getSelectedGun();
  static void setGunStatus(int gunID, std::string_view status);
  static std::string getGunStatus(int gunID);

  // The first-run marker, "No" once the starting values are stored.
  static void setFirstTimePlay(std::string_view status);
  static std::string getFirstTimePlay();

  // Stores the starting values unless the marker says they already are.
  static void SeedFirstRun();
};

}  // namespace game
