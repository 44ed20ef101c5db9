#pragma once
// The small values that travel with ad requests and ad events: the request
// itself (always empty in this game), an error, a paid amount, a reward, the
// banner sizes and the state of each mediation adapter after start-up.

#include <cstdint>
#include <map>
#include <string>

namespace platform {

// A load request; the game sends no keywords and no extras.
struct AdRequest {};

// Why a load or a show failed, in the network's words.
struct AdError {
  std::string message;
};

// What an impression was paid: the value in millionths of the currency.
struct AdValue {
  std::string currencyCode;
  std::int64_t value = 0;
};

// What a rewarded ad grants.
struct Reward {
  std::string type;
  double amount = 0.0;
};

// The banner sizes the game asks for.
enum class AdSize {
  SmartBanner,            // full screen width, height chosen by the network
  AnchoredAdaptive,       // full width, height for the current orientation
  MediumRectangle,        // 300 x 250
};

// The screen orientation an app-open ad is requested for (3: landscape-left).
enum class ScreenOrientation : int {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
};

// The app's state as the app-state notifier reports it.
enum class AppState : int {
  Background = 0,
  Foreground = 1,
};

// One mediation adapter's state after start-up.
enum class AdapterState : int {
  NotReady = 0,
  Ready = 1,
};

struct AdapterStatus {
  AdapterState initializationState = AdapterState::NotReady;
  std::string description;
};

// Adapter class name -> its status, walked in key order.
using InitializationStatus = std::map<std::string, AdapterStatus>;

// Names of the enumerations as logs print them.
const char* AppStateName(AppState state);

}  // namespace platform
