#pragma once
// Takes part in the frame's read-input step: the edges fed to Input and TouchActions since the
// last frame become this frame's key-down and key-up.

#include "platform/core/EngineSubsystem.h"

namespace platform {

class InputSystem : public EngineSubsystem {
 public:
  InputSystem();
  ~InputSystem() override;
  void ReadInput() override;
};

}  // namespace platform
