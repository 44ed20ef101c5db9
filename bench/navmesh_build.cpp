// Building the game map's navigation mesh from its terrain, trees, rocks and
// hiding places, as the game scene does when no cached mesh fits.

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "scenes/GameMap.h"
#include "scenes/ToolContent.h"

namespace {

void BM_GameMapNavMeshBuild(benchmark::State& state) {
  platform::Engine engine;
  engine.BeginBuild();
  platform::GameObject& map = scenes::GameMap::Build();
  scenes::ToolContent::PlaceZones(map);
  engine.EndBuild();
  const platform::NavGeometry geometry = platform::NavMeshSurface::CollectGeometry(map);
  int polygons = 0;
  for (auto _ : state) {
    auto mesh = platform::NavMesh::Build(geometry, {});
    polygons = mesh ? mesh->polygonCount() : 0;
    benchmark::DoNotOptimize(mesh);
  }
  state.counters["polygons"] = polygons;
  state.counters["obstacles"] = static_cast<double>(geometry.obstacles.size());
}
BENCHMARK(BM_GameMapNavMeshBuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(false);

// What the game scene's main thread spends on its mesh when the cache has none
// that fits: gathering the geometry and handing it to the worker that builds it.
void BM_GameMapNavMeshOnTheMainThread(benchmark::State& state) {
  platform::Engine engine;
  engine.BeginBuild();
  platform::GameObject& map = scenes::GameMap::Build();
  scenes::ToolContent::PlaceZones(map);
  engine.EndBuild();
  auto& surface = map.AddComponent<platform::NavMeshSurface>();
  int round = 0;
  for (auto _ : state) {
    // Two settings in turn: the cache keeps one mesh, so each build is new.
    surface.settings.agentClimb = (++round % 2 == 0) ? 0.5F : 0.49F;
    surface.BuildNavMesh();
    state.PauseTiming();
    benchmark::DoNotOptimize(surface.navMesh());
    state.ResumeTiming();
  }
}
// A few rounds each: every one waits a whole build out of the clock.
BENCHMARK(BM_GameMapNavMeshOnTheMainThread)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(false);

}  // namespace

BENCHMARK_MAIN();
