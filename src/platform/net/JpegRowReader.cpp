#include "platform/net/JpegRowReader.h"

// jpeglib.h needs the standard declarations before it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <vector>

#include "platform/net/ImageScaler.h"

namespace platform {
namespace {

// Each scan of a progressive picture is a pass over all of it, and a scan can
// take a few bytes, so a picture within the byte limit could hold scans enough
// to keep the decoder busy for minutes. The usual encoders write about ten.
constexpr int kMaxScans = 500;

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// One libjpeg read of bytes in memory. libjpeg reports an error by a long jump
// back to the setjmp of the step that called it, so each step below holds
// nothing that needs destroying and runs no code of ours past its setjmp.
struct JpegSession {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  jpeg_progress_mgr progress{};

  ~JpegSession() { jpeg_destroy_decompress(&info); }
};

[[noreturn]] void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// Called by libjpeg as it reads the scans, before each step.
void OnProgress(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  if (info->input_scan_number <= kMaxScans) return;
  auto* errors = reinterpret_cast<JpegErrors*>(common->err);
  std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxScans);
  std::longjmp(errors->jump, 1);
}

// Warnings about damaged data are not errors: libjpeg decodes what it can.
void OnMessage(j_common_ptr /*info*/, int /*level*/) {}

bool ReadHeader(JpegSession& session, std::string_view bytes) {
  session.info.err = jpeg_std_error(&session.errors.manager);
  session.errors.manager.error_exit = OnError;
  session.errors.manager.emit_message = OnMessage;
  if (setjmp(session.errors.jump) != 0) return false;
  jpeg_create_decompress(&session.info);
  session.progress.progress_monitor = OnProgress;
  session.info.progress = &session.progress;
  jpeg_mem_src(&session.info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&session.info, TRUE);
  return true;
}

bool StartDecompress(JpegSession& session) {
  if (setjmp(session.errors.jump) != 0) return false;
  jpeg_start_decompress(&session.info);
  return true;
}

bool ReadScanline(JpegSession& session, std::uint8_t* row) {
  if (setjmp(session.errors.jump) != 0) return false;
  JSAMPROW rows[] = {row};
  return jpeg_read_scanlines(&session.info, rows, 1) == 1;
}

bool IsCmyk(const jpeg_decompress_struct& info) {
  return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// x * y / 255, rounded.
std::uint8_t Multiply(std::uint8_t x, std::uint8_t y) {
  const unsigned t = static_cast<unsigned>(x) * y + 128U;
  return static_cast<std::uint8_t>((t + (t >> 8U)) >> 8U);
}

// libjpeg hands CMYK as stored by the usual tools (inverted: 255 is no ink).
void CmykToRgba(std::uint8_t* row, int width) {
  for (int x = 0; x < width; ++x, row += 4) {
    const std::uint8_t k = row[3];
    for (int c = 0; c < 3; ++c) row[c] = Multiply(row[c], k);
    row[3] = 0xFF;
  }
}

// Where the start marker begins, after any number of 0xFF fill bytes (stb_image
// takes those as a JPEG too, libjpeg does not), or npos.
std::size_t StartOf(std::string_view bytes) {
  const std::size_t marker = bytes.find_first_not_of('\xFF');
  if (marker == std::string_view::npos || marker == 0 || static_cast<unsigned char>(bytes[marker]) != 0xD8) {
    return std::string_view::npos;
  }
  return marker - 1;
}

int Bounded(int side, int box) { return box > 0 ? std::min(side, box) : side; }

// The largest of 1/8, 1/4 and 1/2 that keeps the picture at least target
// wide and high, or 1 when none does.
unsigned ScaleDenominator(int width, int height, int targetWidth, int targetHeight) {
  for (const int denominator : {8, 4, 2}) {
    const int scaledWidth = (width + denominator - 1) / denominator;
    const int scaledHeight = (height + denominator - 1) / denominator;
    if (scaledWidth >= targetWidth && scaledHeight >= targetHeight) return static_cast<unsigned>(denominator);
  }
  return 1;
}

}  // namespace

bool JpegRowReader::IsJpeg(std::string_view bytes) { return StartOf(bytes) != std::string_view::npos; }

std::optional<DecodedImage> JpegRowReader::DecodeToFit(std::string_view bytes, const ImageDecoder::Limits& limits,
                                                       int boxWidth, int boxHeight, std::string& error) {
  const std::size_t start = StartOf(bytes);
  if (start == std::string_view::npos) {
    error = "no JPEG start marker";
    return std::nullopt;
  }
  JpegSession session;
  if (!ReadHeader(session, bytes.substr(start))) {
    error = session.errors.message;
    return std::nullopt;
  }
  jpeg_decompress_struct& info = session.info;
  const auto width = static_cast<int>(info.image_width);
  const auto height = static_cast<int>(info.image_height);
  if (width > limits.maxWidth || height > limits.maxHeight) {
    error = "the header gives " + std::to_string(width) + "x" + std::to_string(height) + ", over the limits";
    return std::nullopt;
  }
  const int targetWidth = Bounded(width, boxWidth);
  const int targetHeight = Bounded(height, boxHeight);
  const bool cmyk = IsCmyk(info);
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  info.scale_num = 1;
  info.scale_denom = ScaleDenominator(width, height, targetWidth, targetHeight);
  if (!StartDecompress(session)) {
    error = session.errors.message;
    return std::nullopt;
  }
  const auto scaledWidth = static_cast<int>(info.output_width);
  ImageScaler scaler(scaledWidth, static_cast<int>(info.output_height), targetWidth, targetHeight);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(scaledWidth) * 4U);
  while (!scaler.complete()) {
    if (!ReadScanline(session, row.data())) {
      error = session.errors.message[0] != '\0' ? session.errors.message : "the data ends early";
      return std::nullopt;
    }
    if (cmyk) CmykToRgba(row.data(), scaledWidth);
    scaler.AddRow(row.data());
  }
  return scaler.TakeImage();
}

}  // namespace platform
