/*
 * Sums source rows into target rows as they arrive, holding one row of channel sums. The
 * constructor fixes the target size and the source columns behind each target column. AddRow adds
 * to the sums, and the last source row of a span makes EmitRow write the averages and move to the
 * next span. Rows must come in order, since only the running count sourceRow_ tells where a row
 * belongs.
 */
#include "platform/net/ImageScaler.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

int Bounded(int side, int box) { return box > 0 ? std::min(side, box) : side; }

}  // namespace

ImageScaler::ImageScaler(int width, int height, int boxWidth, int boxHeight)
    : sourceWidth_(width), sourceHeight_(height) {
  out_.width = Bounded(width, boxWidth);
  out_.height = Bounded(height, boxHeight);
  out_.rgba.resize(static_cast<std::size_t>(out_.width) * static_cast<std::size_t>(out_.height) * 4U);
  columns_.reserve(static_cast<std::size_t>(out_.width));
  for (int x = 0; x < out_.width; ++x) columns_.push_back(Covered(x, width, out_.width));
  sums_.assign(static_cast<std::size_t>(out_.width) * 4U, 0);
  // A target without rows has no span, and Covered would divide by zero.
  if (out_.height > 0) rows_ = Covered(0, height, out_.height);
}

// Spans meet without gaps: 10 source columns on 4 target columns give [0,2), [2,5), [5,7), [7,10).
// The product is taken in long long so it can't overflow an int.
ImageScaler::Span ImageScaler::Covered(int at, int source, int target) {
  const auto scaled = [&](int index) {
    return static_cast<int>(static_cast<long long>(index) * source / target);
  };
  return {scaled(at), std::max(scaled(at + 1), scaled(at) + 1)};
}

void ImageScaler::AddRow(const std::uint8_t* rgba) {
  if (sourceRow_ >= sourceHeight_) return;
  if (sourceRow_ >= rows_.begin && targetRow_ < out_.height) {
    unsigned long long* sum = sums_.data();
    for (const Span& columns : columns_) {
      const std::uint8_t* pixel = rgba + static_cast<std::size_t>(columns.begin) * 4U;
      for (int sx = columns.begin; sx < columns.end; ++sx, pixel += 4) {
        for (int c = 0; c < 4; ++c) sum[c] += pixel[c];
      }
      sum += 4;
    }
  }
  ++sourceRow_;
  if (sourceRow_ == rows_.end) EmitRow();
}

// Averages the gathered sums into the next target row; a shrink's target rows
// cover the source rows one after another, so each source row is summed once.
void ImageScaler::EmitRow() {
  std::uint8_t* target = out_.rgba.data() + static_cast<std::size_t>(targetRow_) * columns_.size() * 4U;
  const unsigned long long* sum = sums_.data();
  for (const Span& columns : columns_) {
    const auto count = static_cast<unsigned long long>(rows_.end - rows_.begin) *
                       static_cast<unsigned long long>(columns.end - columns.begin);
    // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives (7 + 2) / 4 = 2.
    for (int c = 0; c < 4; ++c) *target++ = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
    sum += 4;
  }
  std::fill(sums_.begin(), sums_.end(), 0ULL);
  if (++targetRow_ < out_.height) rows_ = Covered(targetRow_, sourceHeight_, out_.height);
}

DecodedImage ImageScaler::ShrinkToFit(const std::uint8_t* rgba, int width, int height, int boxWidth,
                                      int boxHeight) {
  ImageScaler scaler(width, height, boxWidth, boxHeight);
  const auto stride = static_cast<std::size_t>(width) * 4U;
  for (int y = 0; y < height; ++y) scaler.AddRow(rgba + static_cast<std::size_t>(y) * stride);
  return scaler.TakeImage();
}

}  // namespace platform
