#pragma once
// Runs the engine without a window: fixed real steps of 1/60 s, as fast as the
// machine goes, never sleeping. Stops early once the game asks to quit (or a
// quit signal came). Logs, when it ends, how many frames it ran, the longest
// of those that opened no scene (the benchmarks' main-thread stall) and the
// peak memory.

#include "app/Runner.h"

namespace platform {
class Device;
class Engine;
}  // namespace platform

namespace app {

class HeadlessRunner final : public Runner {
 public:
  static constexpr float kStep = 1.0F / 60.0F;

  HeadlessRunner(platform::Engine& engine, platform::Device& device) : engine_(engine), device_(device) {}
  ~HeadlessRunner();
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  bool Run(int frames, const BeforeFrame& beforeFrame = {}) override;
  // There is no picture without a window: says so and takes none.
  bool Screenshot(const std::filesystem::path& path) override;
  platform::GlWindow* window() override { return nullptr; }

 private:
  platform::Engine& engine_;
  platform::Device& device_;
  long frames_ = 0;
  double longestSeconds_ = 0.0;  // of the frames that opened no scene
};

}  // namespace app
