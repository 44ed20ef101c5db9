/*
 * Starts coroutines on a component, runs simulated frames and checks in which frame each wait ends
 * and what stops a routine early. StartRoutine runs the body up to its first wait, and the
 * engine's frames resume it from there until it returns, throws or is stopped. The small routines
 * at the top record frames or text in variables of the test, which they hold by reference, and
 * routineCount shows whether the engine has let go of the ended ones. The expected frames rest on
 * 60 ticks to a second.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Frames = std::vector<std::int64_t>;
using Journal = std::vector<std::string>;

class Host : public Component {};

// Runs frames until the test is over; the journal is declared first so the
// engine's teardown never outlives what routines write to.
struct Routines {
  Journal journal;
  testsupport::TestEngine t;
  GameObject& object = *GameObject::Create("Host");
  Component& host = object.AddComponent<Host>();
};

// A coroutine keeps a reference parameter as a reference, so the journal must outlive the routine
// and not just this call.
Routine Knock(Journal& journal) {
  journal.emplace_back("knock");
  co_await NextFrame{};
  journal.emplace_back("again");
}

Routine AfterGameSeconds(float seconds, Frames& at) {
  co_await WaitSeconds{seconds};
  at.push_back(Time::frameCount());
}

Routine AfterRealSeconds(float seconds, Frames& at) {
  co_await WaitRealSeconds{seconds};
  at.push_back(Time::frameCount());
}

// Never ends by itself. The count goes up on each resumption, so it equals the frames run since
// the start, without the start itself.
Routine CountFrames(int& count) {
  for (;;) {
    co_await NextFrame{};
    ++count;
  }
}

Routine WhenTrue(const bool& flag, Frames& at) {
  // The condition looks at the caller's variable itself, so a test can change it while the routine
  // is waiting.
  co_await WaitUntil{[&flag] { return flag; }};
  at.push_back(Time::frameCount());
}

TEST(Routine, RunsAtOnceUpToItsFirstWaitAndFinishesOnLaterFrames) {
  Routines s;
  s.host.StartRoutine(Knock(s.journal));
  EXPECT_THAT(s.journal, ElementsAre("knock"));
  s.t.Tick(1);
  EXPECT_THAT(s.journal, ElementsAre("knock", "again"));
  EXPECT_EQ(s.t.engine.routineCount(), 0U);
}

// resumeFrame is counted from the start of the engine, not from the start of the routine, so it
// includes framesBefore.
struct GameWaitCase {
  int framesBefore;
  float seconds;
  std::int64_t resumeFrame;
};

class GameSecondsWait : public ::testing::TestWithParam<GameWaitCase> {};

TEST_P(GameSecondsWait, ResumesInTheFrameTheSecondsAreOver) {
  Routines s;
  s.t.Tick(GetParam().framesBefore);
  Frames resumed;
  s.host.StartRoutine(AfterGameSeconds(GetParam().seconds, resumed));
  // Stops one frame short of the due one: for a wait of 5 seconds begun after 10 frames, 310 - 10
  // - 1 = 299 ticks lead to frame 309.
  s.t.Tick(GetParam().resumeFrame - GetParam().framesBefore - 1);
  EXPECT_THAT(resumed, IsEmpty());
  s.t.Tick(1);
  EXPECT_THAT(resumed, ElementsAre(GetParam().resumeFrame));
}

// A wait of zero seconds still lasts until the next frame: begun after frame 3, it ends in frame
// 4.
INSTANTIATE_TEST_SUITE_P(Waits, GameSecondsWait,
                         ::testing::Values(GameWaitCase{0, 5.0F, 300}, GameWaitCase{10, 5.0F, 310},
                                           GameWaitCase{0, 0.5F, 30}, GameWaitCase{3, 0.0F, 4}));

TEST(Routine, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeAndNextFrameWaitsGoOn) {
  Routines s;
  Time::SetTimeScale(0.0F);
  Frames game;
  Frames real;
  int frames = 0;
  s.host.StartRoutine(AfterGameSeconds(1.0F, game));
  s.host.StartRoutine(AfterRealSeconds(1.0F, real));
  s.host.StartRoutine(CountFrames(frames));
  s.t.Tick(120);
  EXPECT_THAT(game, IsEmpty());
  EXPECT_THAT(real, ElementsAre(60));
  EXPECT_EQ(frames, 120);

  Time::SetTimeScale(1.0F);
  s.t.Tick(60);
  // The 120 frozen frames count for nothing, so the whole second is still to come and ends in
  // frame 180.
  EXPECT_THAT(game, ElementsAre(180));
}

TEST(Routine, WaitUntilResumesInTheFirstFrameItsConditionHolds) {
  Routines s;
  bool open = false;
  Frames resumed;
  s.host.StartRoutine(WhenTrue(open, resumed));
  s.t.Tick(5);
  open = true;
  s.t.Tick(3);
  // Frames 1 to 5 find the flag false; it is set before frame 6, which is the first to see it
  // true.
  EXPECT_THAT(resumed, ElementsAre(6));
}

TEST(Routine, DeactivatingTheObjectStopsItsRoutinesForGood) {
  Routines s;
  int frames = 0;
  s.host.StartRoutine(CountFrames(frames));
  s.t.Tick(3);
  s.object.SetActive(false);
  s.t.Tick(3);
  s.object.SetActive(true);
  s.t.Tick(3);
  // Only the three frames before the deactivation count: activating the object again does not
  // bring the routine back.
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(s.t.engine.routineCount(), 0U);
}

TEST(Routine, AnInactiveObjectCannotStartARoutine) {
  Routines s;
  s.object.SetActive(false);
  Journal journal;
  // The id 0 stands for a routine that was not started. The empty journal shows that calling Knock
  // runs none of its body; that is left to StartRoutine.
  EXPECT_EQ(s.host.StartRoutine(Knock(journal)), 0U);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_TRUE(s.t.log.Contains("Routine couldn't be started"));
}

TEST(Routine, DestroyingTheComponentOrItsObjectStopsItsRoutines) {
  Routines s;
  Frames resumed;
  Component& other = GameObject::Create("Other")->AddComponent<Host>();
  s.host.StartRoutine(AfterGameSeconds(1.0F, resumed));
  other.StartRoutine(AfterGameSeconds(1.0F, resumed));
  // One routine loses only its component, the other its whole object; both have to go.
  Object::Destroy(&s.host);
  Object::Destroy(&other.gameObject());
  s.t.Tick(120);
  EXPECT_THAT(resumed, IsEmpty());
  EXPECT_EQ(s.t.engine.routineCount(), 0U);
}

TEST(Routine, StopRoutineStopsOnlyThatOne) {
  Routines s;
  int stopped = 0;
  int running = 0;
  const RoutineId id = s.host.StartRoutine(CountFrames(stopped));
  s.host.StartRoutine(CountFrames(running));
  s.t.Tick(2);
  s.host.StopRoutine(id);
  s.t.Tick(2);
  EXPECT_EQ(stopped, 2);
  EXPECT_EQ(running, 4);
}

// co_return makes this a coroutine although it never waits, so it is over before StartRoutine
// returns.
Routine Done(Journal& journal) {
  journal.emplace_back("done");
  co_return;
}

// The stop comes before the first wait, so it happens while StartRoutine is still running this
// routine.
Routine StopAnother(Component& host, RoutineId other) {
  host.StopRoutine(other);
  co_await NextFrame{};
}

// The runner sweeps only what ended: a routine that ends as it starts, one
// stopped from inside another, and one stopped among many started after it.
TEST(Routine, RoutinesThatEndAtOnceOrAreStoppedAmongManyAreFreedAndTheRestRunOn) {
  Routines s;
  // Sized once and never grown, because each routine keeps a reference to its element.
  std::vector<int> counts(40, 0);
  std::vector<RoutineId> ids;
  for (int& count : counts) ids.push_back(s.host.StartRoutine(CountFrames(count)));
  s.host.StartRoutine(Done(s.journal));
  s.host.StartRoutine(StopAnother(s.host, ids[7]));
  s.host.StopRoutine(ids[23]);
  s.t.Tick(3);
  EXPECT_THAT(s.journal, ElementsAre("done"));
  // Routines 7 and 23 were stopped before any frame ran and so stay at 0; the other 38 are resumed
  // in each of the three frames.
  for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i], i == 7 || i == 23 ? 0 : 3) << i;
  // Deactivating stops the rest, and nothing runs after.
  s.object.SetActive(false);
  s.t.Tick(2);
  EXPECT_EQ(counts[0], 3);
}

// A routine written as a member, as game components write them, holding a
// local that still speaks to its component when the routine is freed.
class Walker : public Component {
 public:
  explicit Walker(Journal& journal) : journal_(journal) {}

  Routine Walk() {
    // Lives in the coroutine's frame. As the loop never leaves this scope, the destructor runs
    // only when the stopped routine is freed, which puts the moment of release in the journal.
    Farewell farewell{*this};
    for (;;) co_await NextFrame{};
  }

 private:
  struct Farewell {
    Walker& walker;
    // Reads the component's name and journal, so the routine must be freed before the component
    // is.
    ~Farewell() { walker.journal_.push_back("released by " + walker.name()); }
  };
  Journal& journal_;
};

TEST(Routine, AStoppedRoutineIsReleasedWhileItsComponentStillExists) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  auto& walker = GameObject::Create("Walker")->AddComponent<Walker>(journal);
  auto& deactivated = GameObject::Create("Sitter")->AddComponent<Walker>(journal);
  walker.StartRoutine(walker.Walk());
  deactivated.StartRoutine(deactivated.Walk());
  t.Tick(2);

  deactivated.gameObject().SetActive(false);
  // No tick comes between, so deactivating frees the routine before SetActive returns.
  EXPECT_THAT(journal, ElementsAre("released by Sitter"));
  Object::Destroy(&walker.gameObject());
  t.Tick(1);
  EXPECT_THAT(journal, ElementsAre("released by Sitter", "released by Walker"));
  t.Tick(1);
  // A further frame adds no entry: each routine is released once.
  EXPECT_EQ(journal.size(), 2U);
}

// The AtOnce ways act inside StartRoutine, the Later ways when a frame resumes the routine, so
// stopping is tried from both callers.
enum class SelfHarm { DeactivateAtOnce, DeactivateLater, DestroyAtOnce, DestroyLater };

Routine HarmSelf(GameObject& self, SelfHarm how, Journal& journal) {
  if (how == SelfHarm::DeactivateLater || how == SelfHarm::DestroyLater) co_await NextFrame{};
  if (how == SelfHarm::DeactivateAtOnce || how == SelfHarm::DeactivateLater) {
    self.SetActive(false);
  } else {
    Object::Destroy(&self);
  }
  // Reached in all four ways: a routine that stops itself is not cut off in mid-run, but ends at
  // the wait below.
  journal.emplace_back("went on to its next wait");
  co_await NextFrame{};
  journal.emplace_back("resumed");
}

class RoutineHarmingItsObject : public ::testing::TestWithParam<SelfHarm> {};

TEST_P(RoutineHarmingItsObject, RunsToItsNextWaitAndIsNeverResumed) {
  Routines s;
  s.host.StartRoutine(HarmSelf(s.object, GetParam(), s.journal));
  s.t.Tick(4);
  EXPECT_THAT(s.journal, ElementsAre("went on to its next wait"));
  EXPECT_EQ(s.t.engine.routineCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Ways, RoutineHarmingItsObject,
                         ::testing::Values(SelfHarm::DeactivateAtOnce, SelfHarm::DeactivateLater,
                                           SelfHarm::DestroyAtOnce, SelfHarm::DestroyLater));

// The co_await makes this a coroutine even when it is skipped, so the exception belongs to the
// routine in both cases: thrown inside StartRoutine, or in the first frame after it.
Routine Explode(bool atOnce) {
  if (!atOnce) co_await NextFrame{};
  throw std::runtime_error("kaboom");
}

class RoutineThatThrows : public ::testing::TestWithParam<bool> {};

TEST_P(RoutineThatThrows, IsLoggedAndEndsWhileTheRestGoesOn) {
  Routines s;
  int frames = 0;
  s.host.StartRoutine(Explode(GetParam()));
  s.host.StartRoutine(CountFrames(frames));
  s.t.Tick(3);
  EXPECT_EQ(s.t.log.Count("kaboom"), 1U);
  EXPECT_EQ(frames, 3);
  // The one left is the counting routine, started after the failure and untouched by it.
  EXPECT_EQ(s.t.engine.routineCount(), 1U);
}

INSTANTIATE_TEST_SUITE_P(AtOnceOrLater, RoutineThatThrows, ::testing::Bool());

// The name is only a view and must stay valid while the routine can read it; the test passes a
// literal.
Routine LoadAndReport(std::string_view scene, Journal& journal) {
  std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(scene);
  co_await WaitFor{load};
  journal.push_back("resumed in " + SceneManager::GetActiveScene().name() + " at frame " +
                    std::to_string(Time::frameCount()) + (load->isDone() ? ", done" : ", not done"));
}

TEST(Routine, WaitForResumesTheFrameAfterAnAsynchronousLoadCompletes) {
  Journal journal;  // outlives the engine, whose teardown still reports
  testsupport::TestEngine t;
  std::int64_t builtAt = -1;
  t.engine.SetBuildList({{"A", [] {}}, {"B", [&builtAt] { builtAt = Time::frameCount(); }}});
  t.engine.OpenScene(0);
  GameObject* keeper = GameObject::Create("Keeper");
  // Opening B would otherwise take Keeper away with scene A, and the waiting routine with it.
  Object::DontDestroyOnLoad(keeper);
  keeper->AddComponent<Host>().StartRoutine(LoadAndReport("B", journal));
  t.Tick(60);
  // The starting value of -1 would mean that B was never built; more than 1 means the load took
  // longer than one frame.
  ASSERT_GT(builtAt, 1);
  EXPECT_THAT(journal, ElementsAre("resumed in B at frame " + std::to_string(builtAt + 1) + ", done"));
}

}  // namespace
}  // namespace platform
