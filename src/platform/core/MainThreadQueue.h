#pragma once
// Actions handed in from other threads (the ads SDK's, for one) to run on the
// main thread at a fixed point of the next frame. Post is safe from any thread.

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadQueue {
 public:
  void Post(std::function<void()> action);
  // Runs what was posted before this call; actions posted while running wait
  // for the next call. An action that throws is logged and the rest still run.
  void RunPending();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace platform
