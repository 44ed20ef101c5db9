#pragma once
// Named timers in game time, stepped by the engine once a frame after Update.
// Each belongs to a component (cancelled when it goes) or, for delayed
// destruction, watches the object it acts on. Timers due in the same frame run
// in the order they fall due.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

class TimerList {
 public:
  // interval <= 0: runs once. `alive` is the token of what the timer acts on.
  void Add(const Component* owner, std::weak_ptr<const void> alive, std::string name, double dueAt,
           double interval, std::function<void()> action);
  void Cancel(const Component* owner, std::string_view name);
  void CancelAll(const Component* owner);
  bool IsPending(const Component* owner, std::string_view name) const;
  void RunDue(double now);
  std::size_t size() const { return timers_.size() + incoming_.size(); }

 private:
  struct Timer {
    const Component* owner;
    std::weak_ptr<const void> alive;
    std::string name;
    double dueAt;
    double interval;
    std::function<void()> action;
    std::uint64_t order;
    bool cancelled = false;
  };

  std::vector<Timer> timers_;
  std::vector<Timer> incoming_;  // added while timers run
  std::uint64_t nextOrder_ = 0;
  bool running_ = false;
};

}  // namespace platform
