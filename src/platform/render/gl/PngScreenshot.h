#pragma once
// Saves what the current GL framebuffer shows as a PNG file, so tests and
// people can look at a frame. Needs a current GL context.

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

class PngScreenshot {
 public:
  PngScreenshot() = delete;

  // Reads `size` pixels from the framebuffer being drawn; false (with a log line) when the file could not be written.
  static bool Capture(const std::filesystem::path& path, glm::ivec2 size);

  // Writes RGBA pixels, rows top down, as a PNG file: whole, or not at all (a
  // file already there is kept); false with a log line saying why.
  static bool Write(const std::filesystem::path& path, glm::ivec2 size, const std::vector<std::uint8_t>& pixels);
};

}  // namespace platform
