#include "platform/core/ProcessFigures.h"

#include <time.h>

#include <fstream>
#include <string>

namespace platform {
namespace {

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double startSeconds = 0.0;

// A figure of /proc/self/status, in KB.
long StatusKb(const std::string& wanted) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == wanted) {
      long kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// Runs ahead of every static constructor of the program, so its start-up work is counted.
__attribute__((constructor(101))) void NoteStart() { startSeconds = MonotonicSeconds(); }

}  // namespace

double ProcessFigures::SecondsSinceStart() { return MonotonicSeconds() - startSeconds; }

long ProcessFigures::PeakMemoryKb() { return StatusKb("VmHWM:"); }

long ProcessFigures::ResidentMemoryKb() { return StatusKb("VmRSS:"); }

}  // namespace platform
