#pragma once
// What the process itself can tell about its run, for the benchmarks' log
// lines: seconds since its code first ran, on its own steady clock (a finer
// count than the kernel's 10 ms record of the process start), and its peak
// resident memory, and the memory resident now.

namespace platform {

class ProcessFigures {
 public:
  // Seconds since the process began running its own code, before any static object was built.
  static double SecondsSinceStart();
  // The most resident memory the process has held (VmHWM), in KB; 0 when the system does not say.
  static long PeakMemoryKb();
  // The memory resident now (VmRSS), in KB; 0 when the system does not say.
  static long ResidentMemoryKb();
};

}  // namespace platform
