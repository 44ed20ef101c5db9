// The yardstick for the desktop figures: a blank window that only polls its
// events, clears and presents, with the same window code as the game. Prints
// the frame rate, the time from process start to the first presented frame
// and the peak memory, in the game's own log format. Run it through
// bench/desktop_compare.sh, which puts the game beside it.
//   bench_desktop_blank [FRAMES]

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/input/SdlInput.h"
#include "platform/render/gl/GlWindow.h"

namespace {

double ProcessAgeSeconds() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
         std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 3000;
  platform::GlWindow window;
  platform::GlWindow::Options options;
  options.vsync = false;
  if (!window.Open(options)) return 1;
  platform::SdlInput input;
  double firstFrame = -1.0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    input.Poll(1.0F / 60.0F, glm::vec2(window.size()));
    window.Clear({0.1F, 0.1F, 0.1F, 1.0F});
    window.Present();
    if (firstFrame < 0.0) firstFrame = ProcessAgeSeconds();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("Blank window: first frame after %.3f s, %d frames at %.1f fps, peak memory %ld KB\n", firstFrame, frames,
              static_cast<double>(frames) / seconds, usage.ru_maxrss);
  return 0;
}
