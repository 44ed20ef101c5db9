#pragma once
// One run of the game: sets up the log, the settings, the preference store,
// the device and the engine with the game's scenes, runs it in the desktop
// window when there is a display (else headless) and plays what the command
// line asks on that runner (RunPlan); saves the store and flushes the log
// on the way out, however the run ends (a quit signal included).

#include <filesystem>
#include <memory>

#include "app/DesktopRunner.h"
#include "app/LaunchOptions.h"
#include "app/QuitSignals.h"
#include "platform/core/Settings.h"
#include "platform/input/InputSystem.h"

namespace platform {
class Engine;
class PhysicsWorld;
class PreferenceStore;
class SandboxAdNetwork;
class SystemDevice;
}  // namespace platform

namespace scenes {
class ControlShortcuts;
}  // namespace scenes

namespace app {

class GameSession {
 public:
  explicit GameSession(LaunchOptions options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Plays the run; the process exit code: 0 when every script line passed
  // and the store kept every change at the end, else non-zero.
  int Run();

 private:
  void SetUp();
  int Play();
  bool OpenDesktop();
  // Closes everything; false when the store's final save failed or the run had only a memory store.
  bool ShutDown();
  std::filesystem::path PrefsPath() const;
  std::filesystem::path DataDir() const;

  QuitSignals quitSignals_;  // first, so the window's own signal handling stays out of the way
  LaunchOptions options_;
  bool displayFound_ = false;  // probed while the store opens; a window is tried only where one shows
  platform::Settings settings_;
  std::unique_ptr<platform::PreferenceStore> prefs_;
  std::unique_ptr<platform::SystemDevice> device_;
  platform::InputSystem input_;
  std::unique_ptr<scenes::ControlShortcuts> shortcuts_;
  std::unique_ptr<platform::SandboxAdNetwork> ads_;
  std::unique_ptr<platform::PhysicsWorld> physicsWorld_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<DesktopRunner> desktop_;
};

}  // namespace app
