#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine
// once a frame, after the timers. A routine written as
//     Routine Countdown() { co_await WaitSeconds(5.0F); ... }
// is started with StartRoutine(Countdown()) and runs at once up to its first
// wait. It is never resumed in the frame it started waiting. Game-time waits
// freeze while the time scale is 0; real-time waits, next-frame waits and
// waits for an operation do not.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

using RoutineId = std::uint64_t;

// Something a routine can wait for: a scene load, a web request, a download.
class Waitable {
 public:
  virtual ~Waitable() = default;
  virtual bool isDone() const = 0;
};

// What a suspended routine waits for; set by the awaitables below.
struct RoutineWait {
  enum class Kind { NextFrame, GameSeconds, RealSeconds, Operation, Until };
  Kind kind = Kind::NextFrame;
  double resumeAt = 0.0;      // game or real time, by kind
  std::int64_t frame = 0;     // the frame it started waiting in
  std::shared_ptr<const Waitable> operation;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine to its new owner (the engine).
  Handle Release();

 private:
  Handle handle_;
};

// Awaitables. Each records what to wait for in the routine's promise. Those
// holding more than a number have a constructor: GCC 12 destroys an aggregate
// awaiter twice in `co_await WaitFor{op}`, which frees what it holds too early.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

struct WaitFor {
  explicit WaitFor(std::shared_ptr<const Waitable> waitFor) : operation(std::move(waitFor)) {}
  std::shared_ptr<const Waitable> operation;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> until) : condition(std::move(until)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const noexcept {}
};

}  // namespace platform
