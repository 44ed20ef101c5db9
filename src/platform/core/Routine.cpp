/*
 * Implements the ownership of a coroutine handle and the suspending side of the awaitables. Each
 * await_suspend resets the wait in the routine's promise through WaitOf, then fills in its kind
 * and what ends it; whoever resumes the routine reads that.
 */
#include "platform/core/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace platform {
namespace {

// Starts from a fresh wait so no operation or condition of the previous one stays held, and stamps
// the current frame, or 0 without an engine.
RoutineWait& WaitOf(Routine::Handle routine) {
  RoutineWait& wait = routine.promise().wait;
  wait = RoutineWait{};
  Engine* engine = Engine::CurrentOrNull();
  wait.frame = engine != nullptr ? engine->frameCount() : 0;
  return wait;
}

double GameTime() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr ? engine->clock().time : 0.0;
}

double RealTime() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr ? engine->clock().unscaledTime : 0.0;
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows the exception in flight to learn its type. Returning normally then takes the
    // coroutine to its final suspend, so it counts as done.
    throw;
  } catch (const std::exception& error) {
    Debug::LogError(std::string("A routine threw: ") + error.what());
  } catch (...) {
    Debug::LogError("A routine threw an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this == &other) return *this;
  if (handle_) handle_.destroy();
  handle_ = other.handle_;
  other.handle_ = {};
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Clears the handle so the destructor won't destroy the coroutine; the caller must.
Routine::Handle Routine::Release() {
  Handle handle = handle_;
  handle_ = {};
  return handle;
}

void WaitSeconds::await_suspend(Routine::Handle routine) const {
  RoutineWait& wait = WaitOf(routine);
  wait.kind = RoutineWait::Kind::GameSeconds;
  // A deadline, not a countdown: 5 seconds awaited at game time 10 gives 15.
  wait.resumeAt = GameTime() + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle routine) const {
  RoutineWait& wait = WaitOf(routine);
  wait.kind = RoutineWait::Kind::RealSeconds;
  wait.resumeAt = RealTime() + seconds;
}

void NextFrame::await_suspend(Routine::Handle routine) const { WaitOf(routine).kind = RoutineWait::Kind::NextFrame; }

void WaitFor::await_suspend(Routine::Handle routine) const {
  RoutineWait& wait = WaitOf(routine);
  wait.kind = RoutineWait::Kind::Operation;
  wait.operation = operation;
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
  RoutineWait& wait = WaitOf(routine);
  wait.kind = RoutineWait::Kind::Until;
  wait.condition = condition;
}

}  // namespace platform
