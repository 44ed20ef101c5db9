#include "platform/net/PngRowReader.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/net/ImageScaler.h"

namespace platform {
namespace {

// One libpng read of bytes in memory. libpng reports an error by a long jump
// back to the setjmp of the step that called it, so each step below holds
// nothing that needs destroying and runs no code of ours past its setjmp.
struct PngSession {
  std::string_view bytes;
  std::size_t offset = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  char error[256] = "";
  // The first warning, which often says why an error followed ("Invalid IHDR
  // data" comes after the warning naming the side over the limit).
  char warning[256] = "";

  ~PngSession() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* session = static_cast<PngSession*>(png_get_io_ptr(png));
  if (length > session->bytes.size() - session->offset) png_error(png, "the data ends early");
  std::memcpy(out, session->bytes.data() + session->offset, length);
  session->offset += length;
}

void OnError(png_structp png, png_const_charp message) {
  auto* session = static_cast<PngSession*>(png_get_error_ptr(png));
  std::snprintf(session->error, sizeof session->error, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp png, png_const_charp message) {
  auto* session = static_cast<PngSession*>(png_get_error_ptr(png));
  if (session->warning[0] == '\0') std::snprintf(session->warning, sizeof session->warning, "%s", message);
}

// Reads the header and asks libpng for 8-bit RGBA rows whatever the picture
// holds: palettes and grey expanded, 16-bit samples cut to their high byte,
// transparency keys turned into alpha, opaque pictures given full alpha.
bool ReadHeader(PngSession& session, const ImageDecoder::Limits& limits) {
  if (setjmp(png_jmpbuf(session.png)) != 0) return false;
  png_set_user_limits(session.png, static_cast<png_uint_32>(limits.maxWidth),
                      static_cast<png_uint_32>(limits.maxHeight));
  // Broken checksums were never refused; the pixels still decode.
  png_set_crc_action(session.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
  png_set_read_fn(session.png, &session, ReadFromMemory);
  png_read_info(session.png, session.info);
  png_set_expand(session.png);
  png_set_strip_16(session.png);
  png_set_gray_to_rgb(session.png);
  png_set_add_alpha(session.png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(session.png);
  png_read_update_info(session.png, session.info);
  return true;
}

bool ReadRow(PngSession& session, std::uint8_t* row) {
  if (setjmp(png_jmpbuf(session.png)) != 0) return false;
  png_read_row(session.png, row, nullptr);
  return true;
}

bool ReadImage(PngSession& session, png_bytep* rows) {
  if (setjmp(png_jmpbuf(session.png)) != 0) return false;
  png_read_image(session.png, rows);
  return true;
}

bool Fail(const PngSession& session, std::string& error) {
  error = session.error[0] != '\0' ? session.error : "libpng could not start";
  if (session.warning[0] != '\0') error += std::string(" (") + session.warning + ")";
  return false;
}

bool ReadRowByRow(PngSession& session, ImageScaler& scaler, std::string& error) {
  std::vector<std::uint8_t> row(static_cast<std::size_t>(scaler.sourceWidth()) * 4U);
  for (int y = 0; y < scaler.sourceHeight(); ++y) {
    if (!ReadRow(session, row.data())) return Fail(session, error);
    scaler.AddRow(row.data());
  }
  return true;
}

bool ReadWhole(PngSession& session, ImageScaler& scaler, std::string& error) {
  const std::size_t stride = static_cast<std::size_t>(scaler.sourceWidth()) * 4U;
  std::vector<std::uint8_t> pixels(stride * static_cast<std::size_t>(scaler.sourceHeight()));
  std::vector<png_bytep> rows;
  for (std::size_t at = 0; at < pixels.size(); at += stride) rows.push_back(pixels.data() + at);
  if (!ReadImage(session, rows.data())) return Fail(session, error);
  for (png_bytep row : rows) scaler.AddRow(row);
  return true;
}

}  // namespace

bool PngRowReader::IsPng(std::string_view bytes) {
  return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

std::optional<DecodedImage> PngRowReader::DecodeToFit(std::string_view bytes, const ImageDecoder::Limits& limits,
                                                      int boxWidth, int boxHeight, std::string& error) {
  PngSession session;
  session.bytes = bytes;
  session.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &session, OnError, OnWarning);
  if (session.png != nullptr) session.info = png_create_info_struct(session.png);
  if (session.info == nullptr || !ReadHeader(session, limits)) {
    Fail(session, error);
    return std::nullopt;
  }
  const auto width = static_cast<int>(png_get_image_width(session.png, session.info));
  const auto height = static_cast<int>(png_get_image_height(session.png, session.info));
  if (png_get_rowbytes(session.png, session.info) != static_cast<std::size_t>(width) * 4U) {
    error = "rows are not 8-bit RGBA after conversion";
    return std::nullopt;
  }
  ImageScaler scaler(width, height, boxWidth, boxHeight);
  const bool interlaced = png_get_interlace_type(session.png, session.info) != PNG_INTERLACE_NONE;
  if (!(interlaced ? ReadWhole(session, scaler, error) : ReadRowByRow(session, scaler, error))) return std::nullopt;
  return scaler.TakeImage();
}

}  // namespace platform
