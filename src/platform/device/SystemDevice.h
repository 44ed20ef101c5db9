#pragma once
// The Device of a Linux desktop. Memory comes from sysconf, reachability from
// the interfaces under /sys/class/net, version and identifier from the build
// and the settings. URLs go to the configured opener, started with an argument
// vector (never a shell) and an environment cleaned of the app's own variables
// (AppIdentity's prefix) and of every secret, and reaped off the frame. The installed-app check
// looks for <id>.desktop in the applications folders. Screen sleep and quit
// are flags the desktop runner reads.

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/Device.h"

namespace platform {

class Settings;

class SystemDevice final : public Device {
 public:
  // What the device reads from the system; tests point it at their own tree.
  struct Options {
    std::filesystem::path netClassDir = "/sys/class/net";
    std::function<const char*(const char*)> getEnv;  // empty: getenv
  };

  // Reads app.version, app.identifier, device.url_opener,
  // device.app_link_schemes and device.applications_dirs once, here.
  explicit SystemDevice(const Settings& settings);
  SystemDevice(const Settings& settings, Options options);

  // System facts.
  int SystemMemorySizeMb() const override;
  NetworkReachability Reachability() const override;
  std::string AppVersion() const override;
  std::string AppIdentifier() const override;
  // From the numeric locale the environment names (LC_ALL, LC_NUMERIC, LANG), read once.
  std::string DecimalSeparator() const override;

  // Other programs.
  bool OpenURL(std::string_view url) override;
  bool IsAppInstalled(std::string_view appIdentifier) const override;

  // Flags for the runner.
  void SetScreenSleepAllowed(bool allowed) override;
  bool ScreenSleepAllowed() const override;
  void Quit() override;
  bool QuitRequested() const override;

  // The folders the installed-app check looks in, in order.
  const std::vector<std::filesystem::path>& ApplicationsDirs() const;

 private:
  bool SpawnOpener(std::string_view url) const;

  std::filesystem::path netClassDir_;
  std::string version_;
  std::string identifier_;
  std::string decimalSeparator_;
  std::string opener_;
  std::vector<std::string> appLinkSchemes_;
  std::vector<std::filesystem::path> applicationsDirs_;
  std::vector<std::string> secrets_;  // values the opener's environment must not carry
  std::atomic<bool> screenSleepAllowed_{true};
  std::atomic<bool> quitRequested_{false};
};

}  // namespace platform
