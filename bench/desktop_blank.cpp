// The yardstick for the desktop figures: a blank window that only polls its
// events, clears and presents, with the same window code and context as the
// game. Prints the frame rate, the median and longest frame, the time from process
// start to the first presented frame and the peak memory, in the game's own log format. Run it
// through bench/desktop_compare.sh, which puts the game beside it.
//   bench_desktop_blank [FRAMES]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/core/FrameTimes.h"
#include "platform/core/ProcessFigures.h"
#include "platform/input/SdlInput.h"
#include "platform/render/gl/GlWindow.h"

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3000;
  platform::GlWindow window;
  platform::GlWindow::Options options;
  options.vsync = false;
  if (!window.Open(options)) return 1;
  platform::SdlInput input;
  double firstFrame = -1.0;
  double longest = 0.0;
  platform::FrameTimes times;
  const auto start = std::chrono::steady_clock::now();
  auto frameStart = start;
  for (int i = 0; i < frames; ++i) {
    input.Poll(1.0F / 60.0F, glm::vec2(window.size()));
    window.Clear({0.1F, 0.1F, 0.1F, 1.0F});
    window.Present();
    if (firstFrame < 0.0) firstFrame = platform::ProcessFigures::SecondsSinceStart();
    const auto frameEnd = std::chrono::steady_clock::now();
    const double frame = std::chrono::duration<double>(frameEnd - frameStart).count();
    longest = std::max(longest, frame);
    times.Add(frame);
    frameStart = frameEnd;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "Blank window: first frame after %.3f s, %d frames at %.1f fps, median %.3f ms, longest %.3f ms, peak memory %ld KB\n",
      firstFrame, frames, static_cast<double>(frames) / seconds, times.MedianSeconds() * 1000.0, longest * 1000.0,
      platform::ProcessFigures::PeakMemoryKb());
  return 0;
}
