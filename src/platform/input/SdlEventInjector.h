#pragma once
// Puts made-up window and mouse events into SDL's queue, so scripted desktop
// runs drive the same event path a player's mouse and window manager do. A
// virtual display has no window manager to move the focus, hence the focus
// events; clicks are in window pixels.

#include <cstdint>

#include <glm/vec2.hpp>

namespace platform {

class SdlEventInjector {
 public:
  static void Focus(std::uint32_t windowId, bool gained);
  // The pointer moves to `point`, then the left button goes down and up there.
  static void Click(std::uint32_t windowId, glm::ivec2 point);
};

}  // namespace platform
