#pragma once
// The design-event sink and the analytics names of the game. No analytics
// service sits behind it: names are normalised and dropped, unless a test has
// hooked a sink in to watch them. The other event operations are kept for the
// callers that expect them and do nothing. Safe to call from any thread.

#include <string_view>

namespace game {

class Constant {
 public:
  // Names of the game's analytics dimensions; no operation uses them yet.
  static constexpr std::string_view World = "FightingGame";
  static constexpr std::string_view Point = "Episode";
  static constexpr std::string_view Phase = "Mission";
  static constexpr std::string_view Currency = "Coins";
  static constexpr std::string_view Currency_Star = "Stars";
  static constexpr std::string_view RewardedVid = "RewardedVid";
  static constexpr std::string_view StarInGameplay = "StarInGameplay";
  static constexpr std::string_view LevelUnlock = "LevelUnlock";
  static constexpr std::string_view HintReveal = "HintReveal";
  static constexpr std::string_view LevelComplete = "LevelComplete";
  static constexpr std::string_view LevelComplete_rAd = "LevelComplete_rAd";
  static constexpr std::string_view InAPP = "InAPP";
  static constexpr std::string_view Store = "Store";
  static constexpr std::string_view Tutorial = "Tutorial";

  // Reports one design event: every ':' becomes '_', then the name is dropped
  // (or handed to the sink when one is set).
  static void LogDesignEvent(std::string_view eventName);

  // Receives each normalised design-event name; the view lives only for the call.
  using DesignEventSink = void (*)(std::string_view);
  // Sets (or with nullptr clears) the sink; safe while other threads report.
  static void SetDesignEventSink(DesignEventSink sink);

  // Game-event operations with no analytics service behind them: no effect.
  static void LogEvent(std::string_view Message);
  static void OpenShopEventLog();
  static void MissionOrLevelStartedEventLog(std::string_view GameMode, int LevelNumber);
  static void MissionOrLevelFailEventLog(std::string_view GameMode, int LevelNumber);
  static void MissionOrLevelCompletedEventLog(std::string_view GameMode, int LevelNumber);
  static void ItemPurchaseEventLog(std::string_view ItemName, int ItemPrice);
  static void DesignEvent(std::string_view str);
  static void FirebaseEvent(std::string_view str);
};

}  // namespace game
