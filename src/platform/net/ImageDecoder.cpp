/*
 * Turns encoded image bytes into RGBA, checking the byte count first and then the size in the
 * header before decoding. PNG and JPEG go to their row readers and other formats to DecodeWhole;
 * each failure comes back as null with a reason in `error`.
 */
#include "platform/net/ImageDecoder.h"

#include <climits>
#include <cstring>
#include <optional>
#include <utility>

#include <stb_image.h>

#include "platform/net/ImageScaler.h"
#include "platform/net/JpegRowReader.h"
#include "platform/net/PngRowReader.h"

namespace platform {

std::shared_ptr<const DecodedImage> ImageDecoder::Decode(std::string_view bytes, const Limits& limits,
                                                         std::string& error) {
  return DecodeToFit(bytes, limits, 0, 0, error);
}

std::shared_ptr<const DecodedImage> ImageDecoder::DecodeToFit(std::string_view bytes, const Limits& limits,
                                                              int boxWidth, int boxHeight, std::string& error) {
  if (bytes.empty()) {
    error = "no image data";
    return nullptr;
  }
  // The second test holds even when maxBytes is set higher: stb_image takes the length as an int,
  // and the cast below must not overflow.
  if (bytes.size() > limits.maxBytes || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "image data larger than " + std::to_string(limits.maxBytes) + " bytes";
    return nullptr;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  const bool rowByRow = PngRowReader::IsPng(bytes) || JpegRowReader::IsJpeg(bytes);
  // Reads only the header, so an oversized picture is refused before its pixels are allocated.
  if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
    // stb_image gives the reason of the last format it tried ("unknown image
    // type" for a PNG too large for it); the row readers say what is wrong with theirs.
    if (!rowByRow) {
      error = std::string("not an image: ") + stbi_failure_reason();
      return nullptr;
    }
  } else if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight) {
    // Each side has its own limit: by default 2048x2048 passes and 2049x1 does not.
    error = "image of " + std::to_string(width) + "x" + std::to_string(height) + " exceeds " +
            std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
    return nullptr;
  }
  std::optional<DecodedImage> image;
  std::string reason;
  if (PngRowReader::IsPng(bytes)) {
    // The limits go along because a file stb_image could not measure arrives here without the size
    // check above.
    image = PngRowReader::DecodeToFit(bytes, limits, boxWidth, boxHeight, reason);
  } else if (JpegRowReader::IsJpeg(bytes)) {
    image = JpegRowReader::DecodeToFit(bytes, limits, boxWidth, boxHeight, reason);
  } else {
    image = DecodeWhole(data, length, boxWidth, boxHeight, reason);
  }
  if (!image) {
    error = "image cannot be decoded: " + reason;
    return nullptr;
  }
  return std::make_shared<DecodedImage>(std::move(*image));
}

std::optional<DecodedImage> ImageDecoder::DecodeWhole(const unsigned char* data, int length, int boxWidth,
                                                      int boxHeight, std::string& error) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
  // and is not used.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (pixels == nullptr) {
    error = stbi_failure_reason();
    return std::nullopt;
  }
  DecodedImage image = ImageScaler::ShrinkToFit(pixels, width, height, boxWidth, boxHeight);
  // stb_image owns this buffer's allocation, so its own call frees it, and only after the scaler
  // has read the pixels.
  stbi_image_free(pixels);
  return image;
}

}  // namespace platform
