#pragma once
// A service that takes part in the frame: input is read at the start, physics
// steps in fixed game-time steps, rendering happens at the end. The runner or
// the test installs the ones it needs with Engine::AddSubsystem.

namespace platform {

class EngineSubsystem {
 public:
  virtual ~EngineSubsystem() = default;
  virtual void ReadInput() {}
  virtual void FixedStep(float /*seconds*/) {}
  virtual void Render() {}
};

}  // namespace platform
