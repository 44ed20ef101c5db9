#pragma once
// Runs the engine without a window: fixed real steps of 1/60 s, as fast as the
// machine goes, never sleeping. Stops early once the game asks to quit (or a
// quit signal came).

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

  bool Run(int frames, const BeforeFrame& beforeFrame = {}) override;
  // There is no picture without a window: says so and takes none.
  bool Screenshot(const std::filesystem::path& path) override;
  platform::GlWindow* window() override { return nullptr; }

 private:
  platform::Engine& engine_;
  platform::Device& device_;
};

}  // namespace app
