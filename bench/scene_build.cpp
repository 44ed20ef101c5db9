// Building 1,000 and 10,000 objects into a scene: characters as the game
// builds them (a root and its body parts, with colliders, hit boxes and the
// kit's components) under an active wave, in one build batch as a scene
// builder does, woken at its end. The map, the player and the HUD they look
// for are built first, outside the measurement. Growth should stay near linear (the aim is
// at most 10x the time for 10x the objects); "per_object" shows it. Each size
// builds one untimed scene first, so what the process pays once (binding library
// calls, the heap's first pages) is not charged to whichever size runs first.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/GameContent.h"
#include "scenes/GameMap.h"
#include "scenes/HudBuilder.h"

namespace {

constexpr int kHealthBars = 30;

// One scene: the map, the player and the HUD, then a wave of `wanted` objects
// in one batch. Only the wave's batch runs on `state`'s clock (none: untimed).
// Returns how many objects the wave made.
std::size_t BuildScene(std::size_t wanted, benchmark::State* state) {
  auto physics = std::make_unique<platform::PhysicsWorld>();
  auto engine = std::make_unique<platform::Engine>();
  engine->AddSubsystem(*physics);
  engine->BeginBuild();
  scenes::GameMap::Build();
  scenes::CharacterBuilder::Player({scenes::GunData{}});
  scenes::HudBuilder::Build(kHealthBars);
  engine->EndBuild();
  const std::size_t before = engine->activeScene().objects().size();
  if (state != nullptr) state->ResumeTiming();
  engine->BeginBuild();
  platform::GameObject& wave = *platform::GameObject::Create("Wave");
  scenes::CharacterRecipe recipe;
  for (int i = 0; engine->activeScene().objects().size() - before < wanted; ++i) {
    const glm::vec3 at(static_cast<float>(i % 100) * 3.0F, 0.0F, static_cast<float>(i / 100) * 3.0F);
    recipe.characterNumber = i % kHealthBars;
    scenes::CharacterBuilder::Character(wave, "Monster_" + std::to_string(i), at, recipe);
  }
  engine->EndBuild();
  if (state != nullptr) state->PauseTiming();
  const std::size_t built = engine->activeScene().objects().size() - before;
  engine.reset();  // the scene closes while the world is still there
  physics.reset();
  return built;
}

void BM_SceneBuild(benchmark::State& state) {
  const auto wanted = static_cast<std::size_t>(state.range(0));
  platform::MemoryPreferenceStore prefs;
  platform::PlayerPrefs::Use(&prefs);
  BuildScene(wanted, nullptr);
  std::size_t built = 0;
  for (auto _ : state) {
    state.PauseTiming();
    built = BuildScene(wanted, &state);
    state.ResumeTiming();
  }
  platform::PlayerPrefs::Use(nullptr);
  state.counters["objects"] = static_cast<double>(built);
  state.counters["per_object"] = benchmark::Counter(static_cast<double>(built), benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneBuild)->Arg(1000)->Arg(10000)->ArgName("objects")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
