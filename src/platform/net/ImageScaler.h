#pragma once
// Shrinks RGBA pixels to fit a box by averaging the source pixels each target
// pixel covers (a box filter). Pictures already inside the box keep their size.
// Takes the source a row at a time, top to bottom, so a decoder can hand over
// each row as it comes and never hold the whole picture.

#include <cstdint>
#include <vector>

#include "platform/net/DecodedImage.h"

namespace platform {

class ImageScaler {
 public:
  // The source has width x height pixels; a box side of 0 or less sets no bound.
  ImageScaler(int width, int height, int boxWidth, int boxHeight);

  int sourceWidth() const { return sourceWidth_; }
  int sourceHeight() const { return sourceHeight_; }
  // The next source row: sourceWidth() RGBA pixels.
  void AddRow(const std::uint8_t* rgba);
  // True once every source row has been added.
  bool complete() const { return sourceRow_ == sourceHeight_; }
  // The shrunk picture; call once, when complete().
  DecodedImage TakeImage() { return std::move(out_); }

  // The whole source at once: `rgba` holds width x height pixels.
  static DecodedImage ShrinkToFit(const std::uint8_t* rgba, int width, int height, int boxWidth, int boxHeight);

 private:
  // The source rows or columns [begin, end) that one target row or column covers.
  struct Span {
    int begin;
    int end;
  };
  static Span Covered(int at, int source, int target);
  void EmitRow();

  int sourceWidth_;
  int sourceHeight_;
  DecodedImage out_;
  std::vector<Span> columns_;
  // Channel sums of the target row being gathered.
  std::vector<unsigned long long> sums_;
  int sourceRow_ = 0;
  int targetRow_ = 0;
  Span rows_{0, 0};
};

}  // namespace platform
