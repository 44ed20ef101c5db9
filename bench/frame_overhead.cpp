// What one engine frame costs around the game's own work: 1,000 components
// with an empty Update, 100 timers and 100 routines that are not yet due,
// against a plain loop of 1,000 virtual calls. The ratio is the overhead.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace {

constexpr int kComponents = 1000;
constexpr int kTimers = 100;
constexpr int kRoutines = 100;
constexpr float kFrame = 1.0F / 60.0F;
constexpr float kFarAway = 1e9F;

class Idle : public platform::Component {
 public:
  void Update() override {}
};

platform::Routine WaitForever() { co_await platform::WaitSeconds{kFarAway}; }

void BM_EngineFrame(benchmark::State& state) {
  platform::Engine engine;
  std::vector<Idle*> idles;
  for (int i = 0; i < kComponents; ++i) {
    idles.push_back(&platform::GameObject::Create("Idle")->AddComponent<Idle>());
  }
  for (int i = 0; i < kTimers; ++i) {
    idles[static_cast<std::size_t>(i)]->Invoke("Later", kFarAway, [] {});
  }
  for (int i = 0; i < kRoutines; ++i) idles[static_cast<std::size_t>(i)]->StartRoutine(WaitForever());
  engine.Frame(kFrame);  // runs the Starts once, outside the measurement

  for (auto _ : state) engine.Frame(kFrame);

  if (engine.pendingTimerCount() != kTimers || engine.routineCount() != kRoutines) {
    state.SkipWithError("timers or routines went missing");
  }
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(kComponents), benchmark::Counter::kIsIterationInvariantRate |
                                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// The floor: the same number of virtual calls with nothing around them. The
// classes live outside the anonymous namespace and have two implementations,
// so the compiler cannot prove the target and the calls stay indirect, as
// the engine's are.
class BenchCallee {
 public:
  virtual ~BenchCallee() = default;
  virtual void Update() = 0;
};

class EmptyCallee : public BenchCallee {
 public:
  void Update() override {}
};

class OtherCallee : public BenchCallee {
 public:
  void Update() override { benchmark::ClobberMemory(); }
};

namespace {

void BM_PlainVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<BenchCallee>> callees;
  for (int i = 0; i < kComponents; ++i) callees.push_back(std::make_unique<EmptyCallee>());
  OtherCallee other;
  benchmark::DoNotOptimize(&other);

  for (auto _ : state) {
    for (auto& callee : callees) {
      BenchCallee* target = callee.get();
      benchmark::DoNotOptimize(target);
      target->Update();
    }
    benchmark::ClobberMemory();
  }
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(kComponents), benchmark::Counter::kIsIterationInvariantRate |
                                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualCalls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
