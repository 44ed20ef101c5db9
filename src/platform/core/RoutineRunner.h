#pragma once
// Owns the suspended routines and resumes those whose wait is over, once a
// frame after the timers. A routine stopped while it runs is freed once it
// next suspends, never from inside itself.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;

class RoutineRunner {
 public:
  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  RoutineId Start(Component* owner, Routine routine);  // runs it up to its first wait
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  void ResumeDue();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    RoutineId id;
    const Component* owner;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
  };

  void Resume(std::size_t index);
  void Sweep();

  std::vector<Entry> entries_;
  // How many entries each owner has, so one without any is not looked for.
  std::unordered_map<const Component*, int> owners_;
  bool sweepDue_ = false;  // an entry finished or was stopped since the last sweep
  RoutineId nextId_ = 1;
  int depth_ = 0;  // routines running right now (a routine may start another)
};

}  // namespace platform
