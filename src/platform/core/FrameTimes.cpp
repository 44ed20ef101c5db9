/*
 * Keeps only a count per bin, so adding a frame is one increment and the median is a walk over the
 * bins.
 */
#include "platform/core/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace platform {

void FrameTimes::Add(double seconds) {
  // Negative times count as 0, and long ones share the last bin: 80 ms gives 8000, capped to 4999.
  const double bin = std::floor(std::max(seconds, 0.0) / kBinSeconds);
  ++bins_[static_cast<std::size_t>(std::min(bin, static_cast<double>(kBins - 1)))];
  ++count_;
}

double FrameTimes::MedianSeconds() const {
  if (count_ == 0) return 0.0;
  const long middle = (count_ + 1) / 2;  // the lower middle of an even count
  long seen = 0;
  for (int bin = 0; bin < kBins; ++bin) {
    seen += bins_[static_cast<std::size_t>(bin)];
    if (seen >= middle) return (bin + 0.5) * kBinSeconds;
  }
  return (kBins - 0.5) * kBinSeconds;
}

}  // namespace platform
