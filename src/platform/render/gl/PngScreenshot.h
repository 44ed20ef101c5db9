#pragma once
// Saves what the current GL framebuffer shows as a PNG file, so tests and
// people can look at a frame. Needs a current GL context.

#include <filesystem>

#include <glm/vec2.hpp>

namespace platform {

class PngScreenshot {
 public:
  PngScreenshot() = delete;

  // Reads `size` pixels from the framebuffer being drawn; false (with a log line) when the file could not be written.
  static bool Capture(const std::filesystem::path& path, glm::ivec2 size);
};

}  // namespace platform
