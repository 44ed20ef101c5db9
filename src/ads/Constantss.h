#pragma once
// The game's process-wide ad switches and flags. Only the full-screen formats
// write `isAdPlaying`; nothing in the game changes the others.

#include <string>

namespace game {

class Constantss {
 public:
  Constantss() = delete;

  // While "0", interstitial-video and rewarded-video loads are skipped.
  static inline std::string adsRemoteConfigStatus = "1";
  static inline bool isGamePaused = false;
  // True while a full-screen interstitial or interstitial video is on screen.
  static inline bool isAdPlaying = false;
  static inline bool showInterstitial = true;

  // Back to the values a fresh process starts with.
  static void ResetToDefaults();
};

}  // namespace game
