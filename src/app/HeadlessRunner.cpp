/*
 * Drives the engine frame by frame with a constant step and measures the real time each frame
 * takes. Run turns a received signal into a device quit before it tests for one, so no further
 * frame starts after either. The frame count and longest time add up over all Run calls, and the
 * destructor logs them once.
 */
#include "app/HeadlessRunner.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include "app/QuitSignals.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/ProcessFigures.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"

namespace app {

HeadlessRunner::~HeadlessRunner() {
  if (frames_ == 0) return;
  std::ostringstream line;
  line.setf(std::ios::fixed);
  line.precision(3);
  line << "Headless run: " << frames_ << " frames, longest " << longestSeconds_ * 1000.0
       << " ms of those that opened no scene, peak memory " << platform::ProcessFigures::PeakMemoryKb() << " KB";
  platform::Debug::Log(line.str());
}

bool HeadlessRunner::Run(int frames, const BeforeFrame& beforeFrame) {
  for (int i = 0; frames < 0 || i < frames; ++i) {
    QuitSignals::Check(device_);
    if (device_.QuitRequested()) return false;
    if (beforeFrame) beforeFrame();
    // Compared again after the frame: if another scene is active by then, the frame still counts
    // but its time is left out of the longest.
    const platform::Scene* scene = &engine_.activeScene();
    const auto start = std::chrono::steady_clock::now();
    engine_.Frame(kStep);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames_;
    if (&engine_.activeScene() == scene) longestSeconds_ = std::max(longestSeconds_, seconds);
  }
  return !device_.QuitRequested();
}

bool HeadlessRunner::Screenshot(const std::filesystem::path& path) {
  platform::Debug::LogWarning("Screenshots need the window; " + path.string() + " is not taken headless");
  return true;
}

}  // namespace app
