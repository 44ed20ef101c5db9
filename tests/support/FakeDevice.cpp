/*
 * Answers device queries from fields and records requests in others, without touching the real
 * system. OpenURL is the one method with a decision: the policy sorts each URL into the refused or
 * the opened list, and openerFails then sets the answer for an allowed one.
 */
#include "support/FakeDevice.h"

#include "platform/core/Debug.h"
#include "platform/device/UrlPolicy.h"

namespace platform {

int FakeDevice::SystemMemorySizeMb() const { return memoryMb; }
NetworkReachability FakeDevice::Reachability() const { return reachability; }
std::string FakeDevice::AppVersion() const { return version; }
std::string FakeDevice::AppIdentifier() const { return identifier; }

bool FakeDevice::OpenURL(std::string_view url) {
  std::string reason;
  if (!UrlPolicy::IsAllowed(url, appLinkSchemes, &reason)) {
    refusedUrls.emplace_back(url);
    Debug::LogWarning(UrlPolicy::RefusalMessage(url, reason));
    return false;
  }
  // Recorded before the opener check, so this list holds attempts and not just successes.
  openedUrls.emplace_back(url);
  if (openerFails) {
    Debug::LogError("device: cannot start the URL opener 'fake': the test made it fail");
    return false;
  }
  Debug::Log("device: opened " + std::string(url) + " with fake");
  return true;
}

bool FakeDevice::IsAppInstalled(std::string_view appIdentifier) const {
  return installedApps.contains(appIdentifier);
}

void FakeDevice::SetScreenSleepAllowed(bool allowed) { screenSleepAllowed = allowed; }
bool FakeDevice::ScreenSleepAllowed() const { return screenSleepAllowed; }
// Just sets a flag, so the test process runs on and can check it.
void FakeDevice::Quit() { quitRequested = true; }
bool FakeDevice::QuitRequested() const { return quitRequested; }

}  // namespace platform
