#include "platform/net/ImageScaler.h"

#include <algorithm>

namespace platform {
namespace {

// The source rows or columns [begin, end) that target index `at` of `target` covers.
struct Span {
  int begin;
  int end;
};

Span Covered(int at, int source, int target) {
  const auto scaled = [&](int index) {
    return static_cast<int>(static_cast<long long>(index) * source / target);
  };
  return {scaled(at), std::max(scaled(at + 1), scaled(at) + 1)};
}

int Bounded(int side, int box) { return box > 0 ? std::min(side, box) : side; }

}  // namespace

DecodedImage ImageScaler::ShrinkToFit(const std::uint8_t* rgba, int width, int height, int boxWidth,
                                      int boxHeight) {
  DecodedImage out;
  out.width = Bounded(width, boxWidth);
  out.height = Bounded(height, boxHeight);
  const std::size_t size = static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4U;
  if (out.width == width && out.height == height) {
    out.rgba.assign(rgba, rgba + size);
    return out;
  }
  out.rgba.resize(size);
  const auto stride = static_cast<std::size_t>(width) * 4U;
  std::uint8_t* target = out.rgba.data();
  for (int y = 0; y < out.height; ++y) {
    const Span rows = Covered(y, height, out.height);
    for (int x = 0; x < out.width; ++x) {
      const Span columns = Covered(x, width, out.width);
      unsigned long long sum[4] = {0, 0, 0, 0};
      for (int sy = rows.begin; sy < rows.end; ++sy) {
        const std::uint8_t* pixel =
            rgba + static_cast<std::size_t>(sy) * stride + static_cast<std::size_t>(columns.begin) * 4U;
        for (int sx = columns.begin; sx < columns.end; ++sx, pixel += 4) {
          for (int c = 0; c < 4; ++c) sum[c] += pixel[c];
        }
      }
      const auto count = static_cast<unsigned long long>(rows.end - rows.begin) *
                         static_cast<unsigned long long>(columns.end - columns.begin);
      for (int c = 0; c < 4; ++c) *target++ = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
    }
  }
  return out;
}

}  // namespace platform
