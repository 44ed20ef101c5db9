#pragma once
// Frame times counted into bins of 10 µs up to 50 ms, so a run of any length keeps a
// fixed few kilobytes: the median frame for the benchmarks' log lines, which a single
// long frame (a level's start-up) or a moment of load on the machine does not move.

#include <array>
#include <cstdint>

namespace platform {

class FrameTimes {
 public:
  static constexpr double kBinSeconds = 10e-6;
  static constexpr int kBins = 5000;  // the last also holds every longer frame

  void Add(double seconds);
  long count() const { return count_; }
  // The middle frame's time (the bin's middle); 0 before any frame.
  double MedianSeconds() const;

 private:
  std::array<std::uint32_t, kBins> bins_{};
  long count_ = 0;
};

}  // namespace platform
