// A ray against the whole game scene (terrain, trees, rocks, the busiest
// level's characters with their body parts), from the player's eye: sweeping
// all around out to 200 units (mostly long rays over the terrain), and aimed
// at the characters as shots are. Nanoseconds per ray.

#include <benchmark/benchmark.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "levels/Level.h"
#include "levels/Level_managerss.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/BuildList.h"
#include "scenes/GameContent.h"

namespace {

// Measures single physics ray casts against a scene opened through the engine with the level's
// waves switched on. FullScene does the set-up in its constructor, and each benchmark makes its
// own, so that cost stays outside the timed loop. One benchmark cycles through the recorded aim
// points, the other sweeps directions around the eye, and both report the collider count and the
// share of rays that hit.
constexpr float kFrame = 1.0F / 60.0F;

// The game scene with the busiest level's every wave open.
class FullScene {
 public:
  FullScene() {
    platform::PlayerPrefs::Use(&prefs_);
    scenes::GameContent::SetDataDirectory(std::filesystem::path(__FILE__).parent_path().parent_path() / "data");
    engine_.AddSubsystem(input_);
    engine_.AddSubsystem(physics_);
    engine_.SetBuildList(scenes::BuildList());
    prefs_.SetInt("CurrentLevel", 9);
    engine_.OpenScene(3);
    for (const auto& wave : game::Level_managerss::instence->currentLevel->levelsWave) {
      wave.waveParent->SetActive(true);
      for (platform::Transform* character : wave.waveParent->transform().children()) {
        targets.push_back(character->position() + glm::vec3(0.0F, 1.4F, 0.0F));
      }
    }
    // The aim points were recorded before these frames and the eye is read after them, so a
    // character that moves meanwhile leaves its aim point behind.
    for (int i = 0; i < 3; ++i) engine_.Frame(kFrame);
    eye = engine_.FindPath("Player")->transform().position() + glm::vec3(0.0F, 1.6F, 0.0F);
  }
  ~FullScene() {
    // The subsystems leave while the engine is still alive, and the store is detached before
    // prefs_ is destroyed.
    engine_.RemoveSubsystem(physics_);
    engine_.RemoveSubsystem(input_);
    platform::PlayerPrefs::Use(nullptr);
  }
  FullScene(const FullScene&) = delete;
  FullScene& operator=(const FullScene&) = delete;

  int colliders() const { return physics_.colliderCount(); }

  glm::vec3 eye{0.0F};
  std::vector<glm::vec3> targets;

 private:
  platform::MemoryPreferenceStore prefs_;
  platform::InputSystem input_;
  platform::PhysicsWorld physics_;
  // Declared last so that it is destroyed first, while the physics world, input and store it was
  // set up with still exist.
  platform::Engine engine_;
};

void BM_RaycastAtTheCharacters(benchmark::State& state) {
  FullScene scene;
  std::size_t ray = 0;
  int hits = 0;
  for (auto _ : state) {
    const glm::vec3 target = scene.targets[ray++ % scene.targets.size()];
    platform::RaycastHit hit;
    hits += platform::Physics::Raycast(scene.eye, target - scene.eye, hit, 200.0F) ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
  state.counters["colliders"] = scene.colliders();
  // The floor of 1 keeps the division defined when no ray was cast; 150 hits in 200 rays give
  // 0.75.
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(std::max<std::size_t>(1, ray));
}
BENCHMARK(BM_RaycastAtTheCharacters)->Unit(benchmark::kNanosecond);

void BM_RaycastAcrossTheGameScene(benchmark::State& state) {
  FullScene scene;
  const glm::vec3 eye = scene.eye;
  int ray = 0;
  int hits = 0;
  for (auto _ : state) {
    const float angle = static_cast<float>(ray % 360) * 0.0174533F;
    // Seven tilts from 0 to -0.30 run against 360 one-degree headings. Since 7 and 360 share no
    // factor, the pattern repeats only after 2,520 rays. Ray 90 points along +x with tilt -0.30,
    // as 90 % 7 is 6.
    const float tilt = -0.05F * static_cast<float>(ray % 7);
    platform::RaycastHit hit;
    hits += platform::Physics::Raycast(eye, {std::sin(angle), tilt, std::cos(angle)}, hit, 200.0F) ? 1 : 0;
    ++ray;
  }
  benchmark::DoNotOptimize(hits);
  state.counters["colliders"] = scene.colliders();
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(std::max(1, ray));
}
BENCHMARK(BM_RaycastAcrossTheGameScene)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
