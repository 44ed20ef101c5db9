/*
 * Forwards the game's static calls to the device of the current engine, and answers with a fixed
 * default when there is no engine or no device. The device is looked up anew on each call and
 * nothing is cached, so answers follow whatever engine is current. Setting reads the engine's
 * settings instead and works without a device.
 */
#include "platform/device/Application.h"

#include "platform/core/AppIdentity.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Settings.h"

namespace platform {
namespace {

// Null covers both a missing engine and an engine without a device, so callers need a single
// check.
Device* CurrentDevice() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr ? engine->device() : nullptr;
}

}  // namespace

std::string Application::version() {
  Device* device = CurrentDevice();
  return device != nullptr ? device->AppVersion() : AppIdentity::Current().version;
}

std::string Application::identifier() {
  Device* device = CurrentDevice();
  return device != nullptr ? device->AppIdentifier() : std::string();
}

std::string Application::decimalSeparator() {
  Device* device = CurrentDevice();
  std::string separator = device != nullptr ? device->DecimalSeparator() : std::string();
  // An empty separator from the device also becomes ".", so callers never get an empty string to
  // split or join numbers with.
  return separator.empty() ? std::string(".") : separator;
}

int Application::systemMemorySize() {
  Device* device = CurrentDevice();
  // Zero means the size is unknown.
  return device != nullptr ? device->SystemMemorySizeMb() : 0;
}

NetworkReachability Application::internetReachability() {
  Device* device = CurrentDevice();
  return device != nullptr ? device->Reachability() : NetworkReachability::NotReachable;
}

bool Application::OpenURL(std::string_view url) {
  Device* device = CurrentDevice();
  if (device == nullptr) {
    Debug::LogError("Cannot open a URL: no device is installed");
    return false;
  }
  return device->OpenURL(url);
}

bool Application::IsAppInstalled(std::string_view appIdentifier) {
  Device* device = CurrentDevice();
  return device != nullptr && device->IsAppInstalled(appIdentifier);
}

void Application::SetScreenSleepAllowed(bool allowed) {
  if (Device* device = CurrentDevice()) device->SetScreenSleepAllowed(allowed);
}

void Application::Quit() {
  if (Device* device = CurrentDevice()) device->Quit();
}

std::string Application::Setting(std::string_view key, std::string_view fallback) {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr || engine->settings() == nullptr) return std::string(fallback);
  return engine->settings()->GetString(key, fallback);
}

}  // namespace platform
