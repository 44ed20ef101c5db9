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
  ++owners_[owner];
  Resume(entries_.size() - 1);
  // Only what finished or was stopped meanwhile needs sweeping: a scene that
  // starts a routine per character must not look at all of them each time.
  if (depth_ == 0 && sweepDue_) Sweep();
  return id;
}

// A stopped routine is freed at once unless routines are running, so its
// locals go while its component still exists.
void RoutineRunner::Stop(RoutineId id) {
  // Entries stay in the order they were started, so by id.
  const auto found = std::lower_bound(entries_.begin(), entries_.end(), id,
                                      [](const Entry& entry, RoutineId wanted) { return entry.id < wanted; });
  if (found == entries_.end() || found->id != id) return;
  found->stopped = true;
  sweepDue_ = true;
  if (depth_ == 0) Sweep();
}

void RoutineRunner::StopAll(const Component* owner) {
  // Most components own no routine; each is asked as it is disabled.
  if (owners_.find(owner) == owners_.end()) return;
  for (Entry& entry : entries_) {
    if (entry.owner == owner) entry.stopped = true;
  }
  sweepDue_ = true;
  if (depth_ == 0) Sweep();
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
  if (resumed && sweepDue_) Sweep();
}

void RoutineRunner::Resume(std::size_t index) {
  Routine::Handle handle = entries_[index].handle;
  entries_[index].running = true;
  ++depth_;
  handle.resume();
  --depth_;
  // The list may have grown while it ran, but nothing left it: nothing is
  // swept while a routine runs, so its place is the same.
  Entry& entry = entries_[index];
  entry.running = false;
  if (entry.stopped || entry.handle.done()) sweepDue_ = true;
}

void RoutineRunner::Sweep() {
  sweepDue_ = false;
  std::vector<Routine::Handle> finished;
  std::erase_if(entries_, [this, &finished](const Entry& entry) {
    if (entry.running) {
      // A stopped routine still running is freed at a later sweep.
      if (entry.stopped) sweepDue_ = true;
      return false;
    }
    if (!entry.stopped && !entry.handle.done()) return false;
    finished.push_back(entry.handle);
    if (--owners_[entry.owner] == 0) owners_.erase(entry.owner);
    return true;
  });
  // Freeing a routine runs its locals' destructors, which may reach back here.
  ++depth_;
  for (Routine::Handle handle : finished) handle.destroy();
  --depth_;
}

}  // namespace platform
