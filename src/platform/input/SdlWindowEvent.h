#pragma once
// What the desktop input hands the runner besides key presses: the window's
// own events, the app's lifecycle and the pointer over the UI (the mouse while it is free, or the
// controller's cursor), in window pixels.

#include <glm/vec2.hpp>

namespace platform {

struct SdlWindowEvent {
  enum class Type {
    Quit,
    Resized,
    FocusLost,
    FocusGained,
    ToggleFullscreen,
    PointerMoved,
    PointerPressed,
    PointerReleased,
    Minimized,
    Restored,
    // The platform's app lifecycle (a phone sends these; tests push them).
    WillEnterBackground,
    DidEnterForeground,
    Terminating,
    LowMemory,
  };
  Type type = Type::Quit;
  glm::vec2 point{0.0F};
};

}  // namespace platform
