#pragma once
// Runs the engine without a window: fixed real steps of 1/60 s, as fast as the
// machine goes, never sleeping. Stops early once the game asks to quit.

namespace platform {
class Device;
class Engine;
}  // namespace platform

namespace app {

class HeadlessRunner {
 public:
  static constexpr float kStep = 1.0F / 60.0F;

  HeadlessRunner(platform::Engine& engine, const platform::Device& device) : engine_(engine), device_(device) {}

  // Runs up to `frames` frames; false when the game asked to quit.
  bool Run(int frames);

 private:
  platform::Engine& engine_;
  const platform::Device& device_;
};

}  // namespace app
