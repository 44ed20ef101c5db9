// PNG and JPEG are decoded row by row straight into the shrunk picture; these
// pin that to what decoding the whole picture and then shrinking it gives.

#include <png.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/net/ImageDecoder.h"
#include "platform/net/ImageScaler.h"

namespace {

using platform::DecodedImage;
using platform::ImageDecoder;
using platform::ImageScaler;

template <class Case>
std::string NameOf(const ::testing::TestParamInfo<Case>& test) {
  // Becomes the last part of the test's name, so names must be unique within a suite and hold just
  // letters, digits and underscores.
  return test.param.name;
}

// The whole picture decoded by stb_image, then shrunk: what the feed did before.
DecodedImage WholeThenShrunk(const std::string& bytes, int boxWidth, int boxHeight) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 asks for RGBA whatever the file holds, the layout ShrinkToFit reads.
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  EXPECT_NE(pixels, nullptr) << stbi_failure_reason();
  // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded above
  // and the null pointer is stopped here.
  if (pixels == nullptr) return {};
  DecodedImage image = ImageScaler::ShrinkToFit(pixels, width, height, boxWidth, boxHeight);
  stbi_image_free(pixels);
  return image;
}

struct PngKind {
  const char* name;
  int colorType;
  int bitDepth;
  // Adds a tRNS chunk: an alpha for each entry in a palette picture, one see-through colour in the
  // others.
  bool transparencyKey;
  bool interlaced;
};

// Counts the samples per pixel that WritePng hands to libpng, not the channels after decoding: a
// palette pixel is one index here, though it decodes to a full colour.
int ChannelsOf(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY: return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;  // palette indices
  }
}

// A busy pattern, so that a sample out of place changes the averages.
unsigned Sample(int x, int y, int channel, unsigned maxValue) {
  // Sample(2, 3, 1, 255) is 74 + 33 + 53 + 6 * 29 = 334, which wraps to 78; with 4-bit samples it
  // wraps to 14.
  return static_cast<unsigned>(x * 37 + y * 11 + channel * 53 + ((x * y) % 7) * 29) % (maxValue + 1U);
}

// Encodes a Sample pattern in memory. The header, palette and transparency have to be set before
// png_write_info writes them out, and the pixels follow. A libpng error fails the test and returns
// an empty string, which callers can check for.
std::string WritePng(int width, int height, const PngKind& kind) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back to this point with a non-zero value, so it must be set
  // before the calls that can fail.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    ADD_FAILURE() << "libpng could not write the " << kind.name << " fixture";
    return {};
  }
  // libpng hands over its output in pieces; the callback gets `out` back through the io pointer
  // and appends each one.
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t length) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), length);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colorType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  const unsigned maxValue = (1U << static_cast<unsigned>(kind.bitDepth)) - 1U;
  const bool palette = kind.colorType == PNG_COLOR_TYPE_PALETTE;
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;
  // Runs for palettes alone, filling every index the bit depth can express, so no sample points
  // past the table. The casts wrap: entry 7 has red 287 - 256 = 31.
  for (unsigned i = 0; palette && i <= maxValue; ++i) {
    colours.push_back({static_cast<png_byte>(i * 41U), static_cast<png_byte>(255U - i * 13U),
                       static_cast<png_byte>(i * 97U)});
    alphas.push_back(static_cast<png_byte>(i * 60U));
  }
  if (palette) png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  if (kind.transparencyKey) {
    // The key is the colour of the top left pixel, so at least that pixel turns transparent. For
    // 8-bit RGB it is 0, 53, 106.
    png_color_16 key{};
    key.gray = static_cast<png_uint_16>(Sample(0, 0, 0, maxValue));
    key.red = key.gray;
    key.green = static_cast<png_uint_16>(Sample(0, 0, 1, maxValue));
    key.blue = static_cast<png_uint_16>(Sample(0, 0, 2, maxValue));
    png_set_tRNS(png, info, palette ? alphas.data() : nullptr, palette ? static_cast<int>(alphas.size()) : 0,
                 palette ? nullptr : &key);
  }
  png_write_info(png, info);
  // Lets the rows below hold one sample per byte at 1 and 4 bits too. Without it libpng would take
  // the bytes as already packed and misread them.
  if (kind.bitDepth < 8) png_set_packing(png);
  const int channels = ChannelsOf(kind.colorType);
  const int bytesPerSample = kind.bitDepth == 16 ? 2 : 1;
  std::vector<png_byte> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) {
        const unsigned value = Sample(x, y, c, maxValue);
        // PNG keeps 16-bit samples high byte first: 1709 is stored as 6, 173.
        if (bytesPerSample == 2) pixels.push_back(static_cast<png_byte>(value >> 8U));
        pixels.push_back(static_cast<png_byte>(value));
      }
    }
  }
  const std::size_t stride = static_cast<std::size_t>(width) * channels * bytesPerSample;
  std::vector<png_bytep> rows;
  // The row pointers are taken once `pixels` is full, since a growing vector may move its storage
  // and leave them dangling.
  for (int y = 0; y < height; ++y) rows.push_back(pixels.data() + static_cast<std::size_t>(y) * stride);
  // Takes the whole picture at once and makes the interlace passes itself, so interlaced kinds
  // need no loop of their own.
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

class PngRowDecodeTest : public ::testing::TestWithParam<PngKind> {};

TEST_P(PngRowDecodeTest, EqualsTheWholePictureDecodedThenShrunk) {
  // 37 is no multiple of 8, so a 1-bit row ends in a partly used byte, and neither side divides
  // evenly into the first box.
  const std::string png = WritePng(37, 23, GetParam());
  ASSERT_FALSE(png.empty());
  struct Box {
    int width, height;
  };
  // The boxes shrink both sides, then the height alone, then nothing, as a box of 0x0 sets no
  // bound. PNG is lossless, so the pixels must match exactly.
  for (const Box box : {Box{10, 7}, Box{37, 5}, Box{0, 0}}) {
    std::string error;
    const auto image = ImageDecoder::DecodeToFit(png, {}, box.width, box.height, error);
    ASSERT_NE(image, nullptr) << error;
    const DecodedImage expected = WholeThenShrunk(png, box.width, box.height);
    EXPECT_EQ(image->width, expected.width);
    EXPECT_EQ(image->height, expected.height);
    EXPECT_EQ(image->rgba, expected.rgba) << "box " << box.width << "x" << box.height;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PngRowDecodeTest,
    ::testing::Values(PngKind{"rgb8", PNG_COLOR_TYPE_RGB, 8, false, false},
                      PngKind{"rgba8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},
                      PngKind{"grey8", PNG_COLOR_TYPE_GRAY, 8, false, false},
                      PngKind{"greyAlpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
                      PngKind{"grey1", PNG_COLOR_TYPE_GRAY, 1, false, false},
                      PngKind{"grey4Keyed", PNG_COLOR_TYPE_GRAY, 4, true, false},
                      PngKind{"palette8", PNG_COLOR_TYPE_PALETTE, 8, false, false},
                      PngKind{"palette4Alpha", PNG_COLOR_TYPE_PALETTE, 4, true, false},
                      PngKind{"rgb8Keyed", PNG_COLOR_TYPE_RGB, 8, true, false},
                      PngKind{"rgb16Keyed", PNG_COLOR_TYPE_RGB, 16, true, false},
                      PngKind{"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
                      PngKind{"greyAlpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false},
                      PngKind{"rgbInterlaced", PNG_COLOR_TYPE_RGB, 8, false, true},
                      PngKind{"paletteInterlaced", PNG_COLOR_TYPE_PALETTE, 8, true, true}),
    NameOf<PngKind>);

// `components` must agree with `colourSpace`, because libjpeg is told both: 3 for RGB, 1 for grey,
// 4 for CMYK.
struct JpegKind {
  const char* name;
  J_COLOR_SPACE colourSpace;
  int components;
  bool progressive = false;
};

// A smooth picture (JPEG keeps those close), as the given colour space holds it.
std::string WriteJpeg(int width, int height, const JpegKind& kind) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager must be in place before jpeg_create_compress, which may already report
  // through it. The standard one ends the process on a fatal error, so there is no failure result
  // to handle.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = kind.components;
  info.in_color_space = kind.colourSpace;
  // Reads the input colour space, so that is set first; quality and progression come after, as
  // this call would reset them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (kind.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * kind.components);
  // jpeg_write_scanlines advances next_scanline, which is what ends the loop.
  while (info.next_scanline < info.image_height) {
    const auto y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x) {
      const int across = x * 100 / width;
      const int down = y * 100 / height;
      // `across` and `down` run from 0 to 99, which keeps all four values between 20 and 239, so
      // the cast to a sample never wraps.
      const int channels[] = {20 + across + down, 120 - across + down, 230 - across / 2 - down, 140 + across};
      for (int c = 0; c < kind.components; ++c) {
        row[static_cast<std::size_t>(x) * kind.components + c] = static_cast<JSAMPLE>(channels[c]);
      }
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The buffer and its size are final once compression has finished. jpeg_mem_dest allocates with
  // malloc and leaves the memory to the caller, hence the copy and then free.
  std::string out(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return out;
}

int LargestDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  int largest = 0;
  // Bytes are promoted to int before the subtraction, so 10 - 14 is -4 and counts as 4. A longer
  // vector's tail is ignored, so callers compare the sizes first.
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

class JpegRowDecodeTest : public ::testing::TestWithParam<JpegKind> {};

// libjpeg scales down while decoding (here by 1/4, then by none) and decodes
// a little differently from stb_image, so the pixels agree closely, not exactly.
TEST_P(JpegRowDecodeTest, LooksLikeTheWholePictureDecodedThenShrunk) {
  const std::string jpeg = WriteJpeg(200, 120, GetParam());
  struct Box {
    int width, height;
  };
  // A quarter of 200x120 is 50x30, which still covers the 40x24 box and is averaged down from
  // there. Half would be 100x60, too small for 150x90, so that box starts from full size.
  for (const Box box : {Box{40, 24}, Box{150, 90}, Box{0, 0}}) {
    std::string error;
    const auto image = ImageDecoder::DecodeToFit(jpeg, {}, box.width, box.height, error);
    ASSERT_NE(image, nullptr) << error;
    const DecodedImage expected = WholeThenShrunk(jpeg, box.width, box.height);
    EXPECT_EQ(image->width, expected.width);
    EXPECT_EQ(image->height, expected.height);
    ASSERT_EQ(image->rgba.size(), expected.rgba.size());
    EXPECT_LE(LargestDifference(image->rgba, expected.rgba), 8) << "box " << box.width << "x" << box.height;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegRowDecodeTest,
                         ::testing::Values(JpegKind{"rgb", JCS_RGB, 3}, JpegKind{"grey", JCS_GRAYSCALE, 1},
                                           JpegKind{"cmyk", JCS_CMYK, 4}),
                         NameOf<JpegKind>);

TEST(JpegRowDecode, FillBytesBeforeTheStartMarkerAreSkipped) {
  const std::string jpeg = WriteJpeg(64, 48, {"rgb", JCS_RGB, 3});
  std::string error;
  const auto plain = ImageDecoder::DecodeToFit(jpeg, {}, 20, 10, error);
  // JPEG allows extra 0xFF bytes ahead of a marker. The picture behind them is the same, so the
  // pixels must be identical.
  const auto filled = ImageDecoder::DecodeToFit("\xFF\xFF\xFF" + jpeg, {}, 20, 10, error);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(filled, nullptr) << error;
  EXPECT_EQ(filled->rgba, plain->rgba);
}

// A progressive picture with its last scan (and the table before it) written
// over and over: each scan is a pass over the whole picture for a few bytes, so
// a picture of the feed's limits could keep a decoder, and a screen closing
// that waits for it, busy for a minute.
TEST(JpegRowDecode, APictureOfEndlessScansIsRefusedWithoutDecodingThemAll) {
  const std::string jpeg = WriteJpeg(64, 48, {"greyProgressive", JCS_GRAYSCALE, 1, true});
  // Inside scan data an 0xFF byte is followed by a zero or a restart marker, so this pair cannot
  // turn up there by chance.
  const std::size_t lastScan = jpeg.rfind("\xFF\xDA");
  // Without a table before the scan, rfind gives npos, the largest value, and min falls back to
  // the scan itself.
  const std::size_t from = std::min(jpeg.rfind("\xFF\xC4", lastScan), lastScan);
  // Leaves off the two-byte end marker, so that the copies go in before it.
  const std::size_t end = jpeg.size() - 2;
  ASSERT_EQ(jpeg.substr(end), "\xFF\xD9");
  std::string endless = jpeg.substr(0, end);
  for (int i = 0; i < 1000; ++i) endless += jpeg.substr(from, end - from);
  endless += "\xFF\xD9";
  std::string error;
  // The unrepeated picture has to decode, which ties the refusal below to the number of scans and
  // not to progressive coding.
  ASSERT_NE(ImageDecoder::DecodeToFit(jpeg, {}, 20, 10, error), nullptr) << error;
  EXPECT_EQ(ImageDecoder::DecodeToFit(endless, {}, 20, 10, error), nullptr);
  EXPECT_EQ(error, "image cannot be decoded: more than 500 scans");
}

struct Damage {
  const char* name;
  std::string bytes;
};

std::string CutBefore(const std::string& bytes, const std::string& marker) {
  // The marker must be present: if it is missing, find gives npos and the bytes come back whole.
  return bytes.substr(0, bytes.find(marker));
}

std::string WithIdatZeroed(std::string png) {
  // Skips the chunk's type to reach its data. The chunk's length and checksum stay as written, so
  // the 16 zeroed bytes no longer agree with the checksum.
  const std::size_t data = png.find("IDAT") + 4;
  std::fill(png.begin() + static_cast<std::ptrdiff_t>(data), png.begin() + static_cast<std::ptrdiff_t>(data + 16), '\0');
  return png;
}

class DamagedPictureTest : public ::testing::TestWithParam<Damage> {};

// The header still reads, so each fails in the row decoder, with its reason.
TEST_P(DamagedPictureTest, FailsWithTheDecodersReason) {
  std::string error;
  EXPECT_EQ(ImageDecoder::DecodeToFit(GetParam().bytes, {}, 150, 90, error), nullptr);
  EXPECT_EQ(error.rfind("image cannot be decoded: ", 0), 0U) << error;
  // The prefix alone would pass the check above, so this asks for text after it.
  EXPECT_GT(error.size(), std::string("image cannot be decoded: ").size()) << "no reason given";
}

const std::string kPng = WritePng(64, 64, {"rgb8", PNG_COLOR_TYPE_RGB, 8, false, false});
const std::string kJpeg = WriteJpeg(64, 64, {"rgb", JCS_RGB, 3});

// The closing IEND chunk takes 12 bytes, so cutting 60 also removes the end of the pixel data. The
// JPEG loses its scan but keeps the headers before it.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedPictureTest,
    ::testing::Values(Damage{"pngCutInItsPixels", kPng.substr(0, kPng.size() - 60)},
                      Damage{"pngPixelsZeroed", WithIdatZeroed(kPng)},
                      Damage{"jpegCutBeforeItsScan", CutBefore(kJpeg, "\xFF\xDA")}),
    NameOf<Damage>);

}  // namespace
