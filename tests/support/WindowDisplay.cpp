/*
 * Probes for a display, with retries, and opens small windows for drawing tests.
 */
#include "support/WindowDisplay.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/render/gl/GlWindow.h"

namespace testsupport {

bool WindowDisplayAvailable() {
  const char* named = std::getenv("DISPLAY");
  // A named display gets 30 tries with 29 pauses of 100 ms, about 2.9 s plus the probes; an unset
  // or empty name gets one try.
  const int tries = named != nullptr && *named != '\0' ? 30 : 1;
  for (int attempt = 1; attempt <= tries; ++attempt) {
    if (platform::GlWindow::DisplayAvailable()) return true;
    if (attempt < tries) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

bool OpenTestWindow(platform::GlWindow& window, glm::ivec2 size) {
  platform::GlWindow::Options options;
  options.size = size;
  // A drawing test's small window holds no layout a player reads.
  options.minimumSize = size;
  options.vsync = false;
  return window.Open(options);
}

}  // namespace testsupport
