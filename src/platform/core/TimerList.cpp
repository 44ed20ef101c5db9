/*
 * Keeps timers in a flat list and runs the due ones in RunDue. Actions may add or cancel timers
 * while the pass runs, so cancelling then only sets a flag and new timers wait in incoming_. Once
 * the pass is over, RunDue sweeps out the finished timers and merges the new ones.
 */
#include "platform/core/TimerList.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"

namespace platform {
namespace {

// Absorbs rounding, so a timer is not held back a frame when the summed clock lands a hair short
// of its due time.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

void TimerList::Add(const Component* owner, std::weak_ptr<const void> alive, std::string name, double dueAt,
                    double interval, std::function<void()> action) {
  Timer timer{owner, std::move(alive), std::move(name), dueAt, interval, std::move(action), nextOrder_++};
  (running_ ? incoming_ : timers_).push_back(std::move(timer));
}

void TimerList::Cancel(const Component* owner, std::string_view name) {
  for (auto* list : {&timers_, &incoming_}) {
    for (Timer& timer : *list) {
      if (timer.owner == owner && timer.name == name) timer.cancelled = true;
    }
  }
}

void TimerList::CancelAll(const Component* owner) {
  bool cancelled = false;
  for (auto* list : {&timers_, &incoming_}) {
    for (Timer& timer : *list) {
      if (timer.owner != owner) continue;
      timer.cancelled = true;
      cancelled = true;
    }
  }
  // Erasing during a pass would shift the indices in RunDue's due list, so then the flags alone do
  // the work until the sweep.
  if (cancelled && !running_) std::erase_if(timers_, [](const Timer& timer) { return timer.cancelled; });
}

bool TimerList::IsPending(const Component* owner, std::string_view name) const {
  for (const auto* list : {&timers_, &incoming_}) {
    for (const Timer& timer : *list) {
      if (timer.owner == owner && timer.name == name && !timer.cancelled) return true;
    }
  }
  return false;
}

void TimerList::RunDue(double now) {
  std::vector<std::size_t> due;
  bool sweep = false;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    sweep |= timers_[i].cancelled;
    if (!timers_[i].cancelled && timers_[i].dueAt <= now + kTimeTolerance) due.push_back(i);
  }
  sweep |= !due.empty();
  if (!due.empty()) {
    std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
      const Timer& x = timers_[a];
      const Timer& y = timers_[b];
      // Timers due at the same moment run in the order they were added.
      return x.dueAt != y.dueAt ? x.dueAt < y.dueAt : x.order < y.order;
    });
    running_ = true;
    for (std::size_t index : due) {
      Timer& timer = timers_[index];
      // An earlier timer of this frame may have cancelled it or freed its target.
      if (timer.cancelled || timer.alive.expired()) {
        timer.cancelled = true;
        continue;
      }
      // Like Update, a component destroyed earlier in the frame runs nothing more.
      if (timer.owner != nullptr && timer.owner->IsBeingDestroyed()) continue;
      if (timer.interval > 0.0) {
        timer.dueAt += timer.interval;
        // Missed repeats are dropped: with interval 1 and due time 5, running at 5.2 gives 6, but
        // running at 8.3 gives 9.3 and one call, not four.
        if (timer.dueAt <= now) timer.dueAt = now + timer.interval;
      } else {
        timer.cancelled = true;  // a one-shot is done once it runs
      }
      // An exception that escaped would leave running_ set and skip the timers still due.
      try {
        timer.action();
      } catch (const std::exception& error) {
        Debug::LogError("Timer \"" + timer.name + "\" threw: " + error.what());
      } catch (...) {
        Debug::LogError("Timer \"" + timer.name + "\" threw an unknown exception");
      }
    }
    running_ = false;
  }
  // A timer whose target went without cancelling it goes once it falls due.
  if (sweep) std::erase_if(timers_, [](const Timer& timer) { return timer.cancelled || timer.alive.expired(); });
  // Added after the sweep, these first run on the next call, even if already due.
  for (Timer& timer : incoming_) {
    if (!timer.cancelled) timers_.push_back(std::move(timer));
  }
  incoming_.clear();
}

}  // namespace platform
