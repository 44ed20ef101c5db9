#pragma once
// Whether a window test can open its window here. Where a display is named
// (DISPLAY set, as under the tests' own Xvfb) the probe is tried for a few
// seconds: a server under load may refuse a connection for a moment, and the
// test would then skip and pass without having looked at anything.

#include <glm/vec2.hpp>

namespace platform {
class GlWindow;
}

namespace testsupport {

bool WindowDisplayAvailable();

// Opens `window` at `size` without vsync, as the drawing tests want it: frames
// are read back, never paced.
bool OpenTestWindow(platform::GlWindow& window, glm::ivec2 size);

}  // namespace testsupport
