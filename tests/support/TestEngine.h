#pragma once
// The fixture most tests stand on: an engine with a memory preference store,
// a fake device, settings from the repository's data/settings.toml, input,
// and a capture of every log line, on a process state put back as a fresh
// process starts (scenes::ProcessState). Time moves only when the test says so, in
// the headless runner's fixed steps of 1/60 s.

#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Settings.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/FakeDevice.h"

namespace testsupport {

class TestEngine {
 public:
  static constexpr float kFrame = 1.0F / 60.0F;

  TestEngine();
  ~TestEngine();
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  // Runs `frames` frames of 1/60 s.
  void Tick(int frames = 1);
  // Runs as many frames as `seconds` of real time take (rounded to the nearest frame).
  void Advance(float seconds);
  // Installs the game's four scenes and opens the one at `buildIndex`.
  void OpenGameScene(int buildIndex);

  platform::LogCapture log;
  platform::MemoryPreferenceStore prefs;

 private:
  // Keeps the store installed until the engine (declared later) is gone.
  struct InstalledPrefs {
    explicit InstalledPrefs(platform::PreferenceStore& store);
    ~InstalledPrefs();
  } installedPrefs_{prefs};

 public:
  platform::FakeDevice device;
  platform::Settings settings;
  platform::InputSystem input;
  platform::Engine engine;
};

}  // namespace testsupport
