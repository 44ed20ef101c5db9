// One frame of the game scene while the largest level is at its busiest:
// every wave open, every character alive and the monsters hunting an
// invulnerable player. Reports game logic plus physics per frame and its share
// of a 16.7 ms frame ("budget_share"; the aim is at most 0.05). The level runs
// as built and scaled to 100 and 200 characters: the extra monsters join its
// waves, spread around the wave's own characters, so growth shows.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "levels/Level.h"
#include "levels/Level_managerss.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Settings.h"
#include "platform/input/InputSystem.h"
#include "platform/kit/NpcAgent.h"
#include "platform/kit/PlayerController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/script/SceneQuery.h"
#include "scenes/BuildList.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/GameContent.h"

namespace {

constexpr float kFrame = 1.0F / 60.0F;

// The game scene on a memory store, playing the level with the most characters.
class BusyLevel {
 public:
  // `characters` 0 plays the level as built; more adds monsters up to that many.
  explicit BusyLevel(int characters) {
    platform::PlayerPrefs::Use(&prefs_);
    scenes::GameContent::SetDataDirectory(std::filesystem::path(__FILE__).parent_path().parent_path() / "data");
    engine_.AddSubsystem(input_);
    engine_.AddSubsystem(physics_);
    engine_.SetBuildList(scenes::BuildList());
    prefs_.SetInt("CurrentLevel", LargestLevel());
    engine_.OpenScene(3);
    engine_.Frame(kFrame);
    platform::SceneQuery::Click(engine_, "Canvas/StartDialog/StartButton");
    auto* player = platform::Object::FindObjectOfType<platform::PlayerController>();
    player->invulnerable = true;
    game::Level* level = game::Level_managerss::instence->currentLevel;
    AddMonsters(*level, characters);
    for (const auto& wave : level->levelsWave) {
      wave.waveParent->SetActive(true);
      for (platform::Transform* character : wave.waveParent->transform().children()) {
        if (auto* agent = character->gameObject().GetComponent<platform::NpcAgent>()) agent->huntPlayer = agent->canAttack;
        ++characters_;
      }
    }
    for (int i = 0; i < 120; ++i) engine_.Frame(kFrame);
  }
  ~BusyLevel() {
    engine_.RemoveSubsystem(physics_);
    engine_.RemoveSubsystem(input_);
    platform::PlayerPrefs::Use(nullptr);
  }
  BusyLevel(const BusyLevel&) = delete;
  BusyLevel& operator=(const BusyLevel&) = delete;

  void Frame() { engine_.Frame(kFrame); }
  int characters() const { return characters_; }

 private:
  static void AddMonsters(game::Level& level, int wanted) {
    std::vector<platform::GameObject*> waves;
    int present = 0;
    for (const auto& wave : level.levelsWave) {
      waves.push_back(wave.waveParent.get());
      present += static_cast<int>(wave.waveParent->transform().childCount());
    }
    for (int i = 0; present + i < wanted && !waves.empty(); ++i) {
      platform::GameObject& wave = *waves[static_cast<std::size_t>(i) % waves.size()];
      const glm::vec3 near = wave.transform().GetChild(static_cast<std::size_t>(i) % wave.transform().childCount())->position();
      const float angle = 2.399963F * static_cast<float>(i);
      const float radius = 2.0F + 0.05F * static_cast<float>(i);
      scenes::CharacterRecipe recipe;
      scenes::CharacterBuilder::Character(wave, "Monster_extra_" + std::to_string(i),
                                          near + glm::vec3(radius * std::cos(angle), 0.0F, radius * std::sin(angle)),
                                          recipe);
    }
  }

  static int LargestLevel() {
    const auto levels = scenes::GameContent::LoadLevels();
    int best = 0;
    int most = -1;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      int count = 0;
      for (const auto& wave : levels[i].waves) count += wave.monsters + wave.friendlies;
      if (count > most) {
        most = count;
        best = static_cast<int>(i);
      }
    }
    return best;
  }

  platform::MemoryPreferenceStore prefs_;
  platform::Settings settings_;
  platform::InputSystem input_;
  platform::PhysicsWorld physics_;
  platform::Engine engine_;
  int characters_ = 0;
};

void BM_BusiestLevelFrame(benchmark::State& state) {
  BusyLevel level(static_cast<int>(state.range(0)));
  for (auto _ : state) level.Frame();
  state.counters["characters"] = level.characters();
  // Seconds per frame over the 16.7 ms a frame may take.
  state.counters["budget_share"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.0167,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// A fixed count of frames: the crowd closes in on the player as game time
// passes and costs more as it does, so every run must play the same stretch.
BENCHMARK(BM_BusiestLevelFrame)
    ->Arg(0)
    ->Arg(100)
    ->Arg(200)
    ->ArgName("characters")
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
