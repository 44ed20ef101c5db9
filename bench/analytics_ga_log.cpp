// Cost of reporting one ad step, and proof that reporting never touches the heap.

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string_view>

#include "analytics/AdmobGA_Helper.h"
#include "analytics/Constant.h"

namespace {

std::atomic<std::size_t> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using game::AdmobGA_Helper;
using game::AdmobGAEvents;
using game::Constant;

// A spread of named steps across formats and tiers, plus a few silent ones.
constexpr std::array<int, 16> kMix = {0, 2, 15, 21, 34, 47, 53, 63, 68, 82, 92, 101, 118, 130, 142, 143};

std::atomic<std::size_t> g_delivered{0};
void CountName(std::string_view name) { g_delivered.fetch_add(name.size(), std::memory_order_relaxed); }

void RunMix(benchmark::State& state) {
  const std::size_t before = g_allocations.load();
  std::size_t calls = 0;
  for (auto _ : state) {
    for (int raw : kMix) AdmobGA_Helper::GA_Log(static_cast<AdmobGAEvents>(raw));
    calls += kMix.size();
  }
  const std::size_t allocations = g_allocations.load() - before;
  state.SetItemsProcessed(static_cast<int64_t>(calls));
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_call"] = calls == 0 ? 0.0 : static_cast<double>(allocations) / calls;
}

// The shipped set-up: names are dropped.
void BM_GA_Log(benchmark::State& state) {
  Constant::SetDesignEventSink(nullptr);
  RunMix(state);
}
BENCHMARK(BM_GA_Log);

// With a sink the name travels all the way through normalising.
void BM_GA_Log_WithSink(benchmark::State& state) {
  Constant::SetDesignEventSink(&CountName);
  RunMix(state);
  Constant::SetDesignEventSink(nullptr);
}
BENCHMARK(BM_GA_Log_WithSink);

// A short free-form name with colons is normalised on the stack.
void BM_LogGAEvent_Colons(benchmark::State& state) {
  Constant::SetDesignEventSink(&CountName);
  const std::size_t before = g_allocations.load();
  std::size_t calls = 0;
  for (auto _ : state) {
    AdmobGA_Helper::LogGAEvent("Level:Complete:Mission:12");
    ++calls;
  }
  const std::size_t allocations = g_allocations.load() - before;
  Constant::SetDesignEventSink(nullptr);
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_call"] = calls == 0 ? 0.0 : static_cast<double>(allocations) / calls;
}
BENCHMARK(BM_LogGAEvent_Colons);

}  // namespace

BENCHMARK_MAIN();
