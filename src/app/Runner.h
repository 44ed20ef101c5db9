#pragma once
// What every way of running the game offers the session: run frames with a
// callback before each, take a screenshot, and the window when there is one.
// The script, autoplay and screenshot paths are written once above it
// (RunPlan), so a headless and a windowed run take the same options.

#include <filesystem>
#include <functional>

namespace platform {
class GlWindow;
}  // namespace platform

namespace app {

class DesktopRunner;

class Runner {
 public:
  using BeforeFrame = std::function<void()>;

  virtual ~Runner() = default;

  // Runs up to `frames` frames (negative: until the game quits); `beforeFrame`
  // runs before each. False once the game asked to quit.
  virtual bool Run(int frames, const BeforeFrame& beforeFrame = {}) = 0;

  // Saves the current picture as a PNG; false (with a log line) when it was not written.
  virtual bool Screenshot(const std::filesystem::path& path) = 0;

  // The window the run shows, or nullptr for a run without one.
  virtual platform::GlWindow* window() = 0;
  // The windowed runner itself, for what only it shows; nullptr for other runs.
  virtual const DesktopRunner* desktop() const { return nullptr; }
};

}  // namespace app
