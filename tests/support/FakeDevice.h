#pragma once
// A Device for tests: every answer is a public field the test sets, and every
// URL the game tries to open is recorded instead of opened. URLs go through
// the same UrlPolicy as on the real device, refused ones with the same log line.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Device.h"

namespace platform {

class FakeDevice final : public Device {
 public:
  // Answers the test controls.
  int memoryMb = 4096;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string version = "0.1.0";
  std::string identifier = "com.huntgame.monsterhunt";
  std::string decimalSeparator = ".";
  std::set<std::string, std::less<>> installedApps;
  std::vector<std::string> appLinkSchemes = {"market", "fb"};
  bool openerFails = false;  // allowed URLs are recorded but OpenURL answers false

  // What the game did.
  std::vector<std::string> openedUrls;
  std::vector<std::string> refusedUrls;
  bool screenSleepAllowed = true;
  bool quitRequested = false;

  int SystemMemorySizeMb() const override;
  NetworkReachability Reachability() const override;
  std::string AppVersion() const override;
  std::string AppIdentifier() const override;
  std::string DecimalSeparator() const override { return decimalSeparator; }

  bool OpenURL(std::string_view url) override;
  bool IsAppInstalled(std::string_view appIdentifier) const override;

  void SetScreenSleepAllowed(bool allowed) override;
  bool ScreenSleepAllowed() const override;
  void Quit() override;
  bool QuitRequested() const override;
};

}  // namespace platform
