/*
 * Checks the order of the stages inside one engine frame and the rate of the physics steps. A
 * subsystem, components, a timer, a routine and a queued call each add a word to one shared
 * journal, so the order of the words is the order of the stages. The scene used for this also asks
 * for another scene and destroys an object during Update, which shows where in the frame both take
 * effect.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/EngineSubsystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

class Stages : public EngineSubsystem {
 public:
  explicit Stages(Journal& journal) : journal_(journal) {}
  void ReadInput() override { journal_.emplace_back("input"); }
  void FixedStep(float /*seconds*/) override { journal_.emplace_back("physics"); }
  void Render() override { journal_.emplace_back("render"); }

 private:
  Journal& journal_;
};

class Mortal : public Component {
 public:
  explicit Mortal(Journal& journal) : journal_(journal) {}
  void OnDestroy() override { journal_.push_back(name() + ".OnDestroy"); }

 private:
  Journal& journal_;
};

// Reports each call; its Update asks for scene "B" and destroys a fresh object.
class Player : public Behaviour {
 public:
  explicit Player(Journal& journal) : journal_(journal) {}
  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    // The request is held until later in the frame: A still gets its LateUpdate, and the victim
    // destroyed below goes before the old scene's objects do.
    SceneManager::LoadScene("B");
    GameObject* victim = GameObject::Create("Victim");
    victim->AddComponent<Mortal>(journal_);
    Object::Destroy(victim);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& event) { journal_.push_back(name() + "." + event); }
  Journal& journal_;
};

// The journal is held by reference while the routine is suspended, so it has to outlive the
// routine.
Routine Resume(Journal& journal) {
  co_await WaitSeconds{0.01F};
  journal.emplace_back("routine");
}

TEST(Engine, AFrameRunsItsStagesInTheContractOrder) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  Stages stages(journal);
  t.engine.AddSubsystem(stages);
  // Doomed is made before A, and the expected list has them destroyed in that order when scene B
  // takes over.
  t.engine.SetBuildList({{"A", [&journal] {
                            GameObject::Create("Doomed")->AddComponent<Mortal>(journal);
                            GameObject::Create("A")->AddComponent<Player>(journal);
                          }},
                         {"B", [&journal] { GameObject::Create("B")->AddComponent<Mortal>(journal); }}});
  t.engine.OpenScene(0);
  Component& player = *t.engine.FindPath("A")->GetComponent<Player>();
  // The timer and the routine both wait 0.01 seconds, less than the 0.02 of one fixed step, so a
  // single frame is enough for both to fire.
  player.Invoke("timer", 0.01F, [&journal] { journal.emplace_back("timer"); });
  player.StartRoutine(Resume(journal));
  t.engine.mainThreadQueue().Post([&journal] { journal.emplace_back("queue"); });
  // Opening the scene has already woken the player. Clearing here leaves just what the one frame
  // reports.
  journal.clear();

  // One fixed physics step's worth of time.
  t.engine.Frame(Engine::kFixedStep);
  // The subsystem was declared after the engine and is destroyed before it, so the engine must
  // drop it first.
  t.engine.RemoveSubsystem(stages);
  EXPECT_THAT(journal, ElementsAre("input", "queue", "physics", "A.Start", "A.Update", "timer", "routine",
                                   "A.LateUpdate", "Victim.OnDestroy", "Doomed.OnDestroy", "A.OnDestroy", "render"));
}

TEST(Engine, PhysicsStepsInFixedGameTimeSteps) {
  Journal journal;
  testsupport::TestEngine t;
  Stages stages(journal);
  t.engine.AddSubsystem(stages);
  t.Tick(60);
  const auto steps = std::count(journal.begin(), journal.end(), "physics");
  // Frames go on while game time stands still, so time must not pile up into physics steps.
  Time::SetTimeScale(0.0F);
  t.Tick(60);
  const auto frozenSteps = std::count(journal.begin(), journal.end(), "physics") - steps;
  t.engine.RemoveSubsystem(stages);
  // Sixty ticks make one second, and at 0.02 seconds a step that is 50 steps, fewer than one per
  // frame.
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(frozenSteps, 0);
}

}  // namespace
}  // namespace platform
