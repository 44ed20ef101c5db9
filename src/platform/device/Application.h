#pragma once
// The game's doorway to the device and the app itself, backed by the device
// the runner installed in the engine. With no device installed the answers are
// harmless defaults and URLs are refused with a log line.

#include <string>
#include <string_view>

#include "platform/device/Device.h"

namespace platform {

class Application {
 public:
  static std::string version();
  static std::string identifier();
  static std::string decimalSeparator();
  static int systemMemorySize();  // megabytes
  static NetworkReachability internetReachability();
  static bool OpenURL(std::string_view url);
  static bool IsAppInstalled(std::string_view appIdentifier);
  static void SetScreenSleepAllowed(bool allowed);
  static void Quit();
  // A setting of the game ("links.privacy_policy"); `fallback` when unset.
  static std::string Setting(std::string_view key, std::string_view fallback = {});
};

}  // namespace platform
