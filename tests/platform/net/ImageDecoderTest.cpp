/*
 * Hands the decoder inputs it must turn down and expects null for each, with a telling phrase in
 * the error where the cause matters. The oversized headers have no pixels behind them and would
 * fail anyway, so that phrase is what shows the size limit did the refusing.
 */
#include "platform/net/ImageDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {


// A PNG header whose size fields claim `width` x `height`; the pixels are not needed for the refusal.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  auto be = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24U), static_cast<char>(v >> 16U), static_cast<char>(v >> 8U),
                       static_cast<char>(v)};
  };
  // The explicit length keeps the zero bytes; without it the string would end after two.
  std::string ihdr = be(width) + be(height) + std::string("\x08\x06\x00\x00\x00", 5);
  // The 13 is the length of ihdr: 4 + 4 + 5.
  return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + "IHDR" + ihdr + be(0);
}

// The 2x2 sample picture of the remote-values tool.
const std::string kTwoByTwo = [] {
  const unsigned char bytes[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24};
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}();

TEST(ImageDecoder, RefusesHeadersClaimingMorePixelsThanTheLimits) {
  std::string error;
  platform::ImageDecoder::Limits limits;
  limits.maxWidth = 64;
  limits.maxHeight = 64;
  EXPECT_EQ(platform::ImageDecoder::Decode(PngHeader(100000, 100000), limits, error), nullptr);
  EXPECT_NE(error.find("width exceeds"), std::string::npos) << error;
  // One column too many. At 130 pixels it is far below 64 * 64, so each side must be checked by
  // itself.
  EXPECT_EQ(platform::ImageDecoder::Decode(PngHeader(65, 2), limits, error), nullptr);
  EXPECT_NE(error.find("exceeds 64x64"), std::string::npos) << error;
  EXPECT_EQ(platform::ImageDecoder::Decode(PngHeader(2, 65), limits, error), nullptr);
}

TEST(ImageDecoder, RefusesEmptyOversizedAndNonImageBytes) {
  std::string error;
  platform::ImageDecoder::Limits limits;
  limits.maxBytes = 16;
  EXPECT_EQ(platform::ImageDecoder::Decode("", limits, error), nullptr);
  EXPECT_EQ(platform::ImageDecoder::Decode(std::string(17, 'x'), limits, error), nullptr);
  EXPECT_NE(error.find("larger than 16"), std::string::npos);
  // Default limits here: this text is 17 bytes long, so the 16-byte cap would refuse it before its
  // content mattered.
  EXPECT_EQ(platform::ImageDecoder::Decode("<html>nope</html>", {}, error), nullptr);
  EXPECT_EQ(platform::ImageDecoder::Decode(kTwoByTwo, {}, error), nullptr) << "a header with no pixel data";
}

}  // namespace
