#pragma once
// What the game asks of the device it runs on. One implementation talks to the
// real system; tests use FakeDevice.

#include <string>
#include <string_view>

namespace platform {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

class Device {
 public:
  virtual ~Device() = default;

  virtual int SystemMemorySizeMb() const = 0;
  virtual NetworkReachability Reachability() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual std::string AppIdentifier() const = 0;
  // How the device's number format writes the decimal point; "." when it gives none.
  virtual std::string DecimalSeparator() const { return "."; }

  // Opens http, https or a configured app-link URL with the system's opener.
  // Anything else is refused with a log line; false when refused or failed.
  virtual bool OpenURL(std::string_view url) = 0;
  virtual bool IsAppInstalled(std::string_view appIdentifier) const = 0;

  virtual void SetScreenSleepAllowed(bool allowed) = 0;
  virtual bool ScreenSleepAllowed() const = 0;

  // Asks the runner to end the game after the current frame.
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
};

}  // namespace platform
