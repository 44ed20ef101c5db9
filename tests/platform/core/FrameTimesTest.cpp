/*
 * Feeds small sets of frame times to a fresh FrameTimes and checks the count and the median. The
 * median comes back as the middle of a bin ten microseconds wide, so a frame of 1.0031 ms reads as
 * 1.005 ms.
 */
#include "platform/core/FrameTimes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::FrameTimes;

TEST(FrameTimes, TheMedianIsTheMiddleFrameToTenMicroseconds) {
  struct Case {
    const char* what;
    std::vector<double> frames;
    double median;
  };
  const std::vector<Case> cases = {
      {"no frame", {}, 0.0},
      {"one frame", {0.0010031}, 0.001005},
      {"a long frame among short ones does not move it", {0.000503, 0.000603, 0.2, 0.000503, 0.000703}, 0.000605},
      {"an even count takes the lower middle", {0.002003, 0.001003, 0.004003, 0.003003}, 0.002005},
      {"past the last bin counts as the last bin", {0.3, 0.4, 0.01}, FrameTimes::kBins * 10e-6 - 5e-6},
      {"a negative time counts as none", {-1.0}, 5e-6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameTimes times;
    for (double seconds : c.frames) times.Add(seconds);
    EXPECT_EQ(times.count(), static_cast<long>(c.frames.size()));
    // The tolerance is far below a bin's width, so landing in a neighbouring bin fails.
    EXPECT_NEAR(times.MedianSeconds(), c.median, 1e-9);
  }
}

}  // namespace
