/*
 * Encodes a buffer of equal bytes as a PNG held in memory.
 */
#include "support/SolidPng.h"

#include <stb_image_write.h>

#include <cstdint>
#include <vector>

namespace testsupport {

std::string SolidPng(int width, int height) {
  // All four channels are 90, alpha included, so the grey is translucent.
  const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4U, 90);
  std::string png;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        // Appending keeps the file whole however many pieces arrive.
        static_cast<std::string*>(context)->append(static_cast<char*>(data), size);
      },
      &png, width, height, 4, pixels.data(), width * 4);
  return png;
}

}  // namespace testsupport
