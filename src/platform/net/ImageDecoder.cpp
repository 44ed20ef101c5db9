#include "platform/net/ImageDecoder.h"

#include <climits>
#include <cstring>

#include <stb_image.h>

namespace platform {

std::shared_ptr<const DecodedImage> ImageDecoder::Decode(std::string_view bytes, const Limits& limits,
                                                         std::string& error) {
  if (bytes.empty()) {
    error = "no image data";
    return nullptr;
  }
  if (bytes.size() > limits.maxBytes || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "image data larger than " + std::to_string(limits.maxBytes) + " bytes";
    return nullptr;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
    error = std::string("not an image: ") + stbi_failure_reason();
    return nullptr;
  }
  if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight) {
    error = "image of " + std::to_string(width) + "x" + std::to_string(height) + " exceeds " +
            std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
    return nullptr;
  }
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (pixels == nullptr) {
    error = std::string("image cannot be decoded: ") + stbi_failure_reason();
    return nullptr;
  }
  auto image = std::make_shared<DecodedImage>();
  image->width = width;
  image->height = height;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U;
  image->rgba.assign(pixels, pixels + size);
  stbi_image_free(pixels);
  return image;
}

}  // namespace platform
