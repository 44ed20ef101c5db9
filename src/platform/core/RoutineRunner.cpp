#include "platform/core/RoutineRunner.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace platform {
namespace {

// Clock values accumulate in steps of 1/60 s; allow for the rounding.
constexpr double kTimeTolerance = 1e-9;

bool WaitIsOver(const RoutineWait& wait, const Engine::Clock& clock) {
  if (clock.frameCount <= wait.frame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameSeconds: return clock.time + kTimeTolerance >= wait.resumeAt;
    case RoutineWait::Kind::RealSeconds: return clock.unscaledTime + kTimeTolerance >= wait.resumeAt;
    case RoutineWait::Kind::Operation: return !wait.operation || wait.operation->isDone();
    case RoutineWait::Kind::Until: return !wait.condition || wait.condition();
  }
  return true;
}

}  // namespace

RoutineRunner::~RoutineRunner() {
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

RoutineId RoutineRunner::Start(Component* owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  const RoutineId id = nextId_++;
  entries_.push_back(Entry{id, owner, handle});
  Resume(entries_.size() - 1);
  if (depth_ == 0) Sweep();
  return id;
}

// A stopped routine is freed at once unless routines are running, so its
// locals go while its component still exists.
void RoutineRunner::Stop(RoutineId id) {
  for (Entry& entry : entries_) {
    if (entry.id == id) entry.stopped = true;
  }
  if (depth_ == 0) Sweep();
}

void RoutineRunner::StopAll(const Component* owner) {
  bool stopped = false;
  for (Entry& entry : entries_) {
    if (entry.owner != owner) continue;
    entry.stopped = true;
    stopped = true;
  }
  if (stopped && depth_ == 0) Sweep();
}

void RoutineRunner::ResumeDue() {
  const Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) return;
  // Routines started while these run wait for the next frame.
  const std::size_t count = entries_.size();
  bool resumed = false;
  for (std::size_t i = 0; i < count; ++i) {
    const Entry& entry = entries_[i];
    if (entry.stopped || entry.running || entry.handle.done()) continue;
    if (!WaitIsOver(entry.handle.promise().wait, engine->clock())) continue;
    // Like Update, a component destroyed earlier in the frame runs nothing more.
    if (entry.owner != nullptr && entry.owner->IsBeingDestroyed()) continue;
    Resume(i);
    resumed = true;
  }
  // Only a routine that ran can have finished or stopped one; stops from
  // outside routines were swept at once.
  if (resumed) Sweep();
}

void RoutineRunner::Resume(std::size_t index) {
  Routine::Handle handle = entries_[index].handle;
  const RoutineId id = entries_[index].id;
  entries_[index].running = true;
  ++depth_;
  handle.resume();
  --depth_;
  // The list may have grown while it ran; find the entry again.
  for (Entry& entry : entries_) {
    if (entry.id == id) entry.running = false;
  }
}

void RoutineRunner::Sweep() {
  std::vector<Routine::Handle> finished;
  std::erase_if(entries_, [&finished](const Entry& entry) {
    if (entry.running) return false;
    if (!entry.stopped && !entry.handle.done()) return false;
    finished.push_back(entry.handle);
    return true;
  });
  // Freeing a routine runs its locals' destructors, which may reach back here.
  ++depth_;
  for (Routine::Handle handle : finished) handle.destroy();
  --depth_;
}

}  // namespace platform
