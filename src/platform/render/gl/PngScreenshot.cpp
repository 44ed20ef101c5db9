/*
 * Turns the framebuffer's pixels into a PNG file. Capture reads them, flips the rows and hands
 * them to Write, which encodes the whole picture in memory before it touches the disk.
 */
#include "platform/render/gl/PngScreenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Debug.h"

namespace platform {
namespace {

// Writes all of `bytes` to a new file at `path`; false with the system's reason.
bool WriteWhole(const std::filesystem::path& path, const std::string& bytes, std::string& why) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    why = std::strerror(errno);
    return false;
  }
  // The flush brings buffered write errors out here, while errno still tells the cause.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  if (!written) why = std::strerror(errno);
  // Closing can fail too, but its reason must not replace that of an earlier failed write.
  if (std::fclose(file) != 0 && written) {
    why = std::strerror(errno);
    return false;
  }
  return written;
}

}  // namespace

bool PngScreenshot::Capture(const std::filesystem::path& path, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return false;
  const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
  std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(size.y));
  // Rows are read without padding, as the buffer has exactly width × 4 bytes for each; an
  // alignment of 8 would pad a 3-pixel row from 12 bytes to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom up; PNG rows top down.
  std::vector<std::uint8_t> flipped(pixels.size());
  // With a height of 3, row 0 of the picture comes from GL row 2, and row 2 from GL row 0.
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(&flipped[static_cast<std::size_t>(y) * rowBytes],
                &pixels[static_cast<std::size_t>(size.y - 1 - y) * rowBytes], rowBytes);
  }
  // Every fourth byte is alpha; it is set to opaque so that blending left in the framebuffer does
  // not make the picture see-through.
  for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  return Write(path, size, flipped);
}

bool PngScreenshot::Write(const std::filesystem::path& path, glm::ivec2 size, const std::vector<std::uint8_t>& pixels) {
  const auto rowBytes = static_cast<int>(size.x) * 4;
  std::string png;
  // The encoder may deliver its output in pieces, so each is appended.
  const auto append = [](void* context, void* data, int bytes) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(bytes));
  };
  if (stbi_write_png_to_func(append, &png, size.x, size.y, 4, pixels.data(), rowBytes) == 0) {
    Debug::LogError("The screenshot could not be written to " + path.string() + ": it could not be encoded");
    return false;
  }
  // Written beside the file and renamed over it once whole: a full disk
  // leaves neither half a picture nor the loss of the one already there.
  const std::filesystem::path part = path.string() + ".part";
  std::error_code error;
  // A failure here is not reported by itself: opening the file below then fails and gives the
  // reason.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  std::string why;
  if (!WriteWhole(part, png, why)) {
    std::filesystem::remove(part, error);
    Debug::LogError("The screenshot could not be written to " + path.string() + ": " + why);
    return false;
  }
  // The rename resets `error`, so what create_directories left in it does not count.
  std::filesystem::rename(part, path, error);
  if (error) {
    std::filesystem::remove(part, error);
    Debug::LogError("The screenshot could not be written to " + path.string() + ": " + error.message());
    return false;
  }
  Debug::Log("Screenshot written to " + path.string());
  return true;
}

}  // namespace platform
