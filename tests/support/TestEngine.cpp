/*
 * Resets the process-wide state, wires device, settings and input into the engine, and then steps
 * it by hand in fixed frames.
 */
#include "support/TestEngine.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/BuildList.h"
#include "scenes/ProcessState.h"

namespace testsupport {

TestEngine::TestEngine() {
  scenes::ProcessState::Reset();
  // Each test draws the numbers a process of its own would, whatever ran before it.
  platform::Random::InitState(platform::Random::kStartSeed);
  settings.LoadDefaults(HUNT_TEST_DATA_DIR "/settings.toml");
  engine.SetDevice(&device);
  engine.SetSettings(&settings);
  engine.AddSubsystem(input);
}

// The input system is a member declared before the engine, so it is still alive here.
TestEngine::~TestEngine() { engine.RemoveSubsystem(input); }

TestEngine::InstalledPrefs::InstalledPrefs(platform::PreferenceStore& store) { platform::PlayerPrefs::Use(&store); }

TestEngine::InstalledPrefs::~InstalledPrefs() { platform::PlayerPrefs::Use(nullptr); }

void TestEngine::Tick(int frames) {
  for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
}

// Rounding absorbs float error: 0.5 s is 30 frames and 1.1 s is 66.
void TestEngine::Advance(float seconds) { Tick(static_cast<int>(std::lround(seconds / kFrame))); }

void TestEngine::OpenGameScene(int buildIndex) {
  // The list must be in place before a scene is opened by its index.
  engine.SetBuildList(scenes::BuildList());
  engine.OpenScene(buildIndex);
}

}  // namespace testsupport
