#pragma once
// One event of an ad object: a list of handlers that the game attaches on the
// main thread and the ad network raises on its own thread. Attaching, clearing
// and raising are safe from any thread; handlers run outside the lock, so a
// handler may attach to or raise other events.

#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

template <typename... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Subscribers.
  void Add(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }

  // Runs every handler in the order they were added.
  void Raise(Args... args) const {
    std::vector<Handler> copy;
    {
      std::lock_guard lock(mutex_);
      copy = handlers_;
    }
    for (const Handler& handler : copy) handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Handler> handlers_;
};

}  // namespace platform
