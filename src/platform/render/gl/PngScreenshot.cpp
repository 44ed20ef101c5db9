#include "platform/render/gl/PngScreenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/core/Debug.h"

namespace platform {

bool PngScreenshot::Capture(const std::filesystem::path& path, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return false;
  const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
  std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(size.y));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom up; PNG rows top down.
  std::vector<std::uint8_t> flipped(pixels.size());
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(&flipped[static_cast<std::size_t>(y) * rowBytes],
                &pixels[static_cast<std::size_t>(size.y - 1 - y) * rowBytes], rowBytes);
  }
  for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (stbi_write_png(path.string().c_str(), size.x, size.y, 4, flipped.data(), static_cast<int>(rowBytes)) == 0) {
    Debug::LogError("The screenshot could not be written to " + path.string());
    return false;
  }
  Debug::Log("Screenshot written to " + path.string());
  return true;
}

}  // namespace platform
