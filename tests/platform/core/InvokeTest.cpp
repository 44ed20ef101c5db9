/*
 * Starts named timers on a component, runs simulated frames and checks when the callbacks run, and
 * that cancelling, destroying and throwing affect just the timers they should. Each test builds a
 * Timed, starts timers on its host, ticks the engine and compares what the callbacks recorded. The
 * expected frame numbers rest on 60 ticks to a second of game time, so a delay of 0.5 falls due in
 * frame 30.
 */
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Frames = std::vector<std::int64_t>;

class Host : public Component {};

// A component to hang timers on, and the frames in which each timer ran.
struct Timed {
  // Comes before host, so that the engine exists when host's initialiser creates its object.
  testsupport::TestEngine t;
  Component& host = GameObject::Create("Host")->AddComponent<Host>();

  // The callback holds a reference to the list, which must therefore outlive the last frame that
  // can run the timer.
  std::function<void()> Mark(Frames& frames) {
    return [&frames] { frames.push_back(Time::frameCount()); };
  }
};

TEST(Invoke, RunsOnceInTheFrameItFallsDue) {
  Timed s;
  Frames fired;
  s.host.Invoke("Go", 1.0F, s.Mark(fired));
  EXPECT_TRUE(s.host.IsInvoking("Go"));
  EXPECT_FALSE(s.host.IsInvoking("Other"));
  // Goes well past frame 60, so that a timer running twice would leave a second entry.
  s.t.Tick(300);
  EXPECT_THAT(fired, ElementsAre(60));
  EXPECT_FALSE(s.host.IsInvoking("Go"));
}

TEST(Invoke, RepeatingRunsAfterTheDelayThenEveryIntervalUntilCancelled) {
  Timed s;
  Frames fired;
  s.host.InvokeRepeating("Beat", 0.5F, 0.25F, s.Mark(fired));
  s.t.Tick(80);
  // The delay is 30 frames and the interval 15; the next run, at 90, lies beyond the 80 ticks.
  EXPECT_THAT(fired, ElementsAre(30, 45, 60, 75));
  EXPECT_TRUE(s.host.IsInvoking("Beat"));

  s.host.CancelInvoke("Beat");
  EXPECT_FALSE(s.host.IsInvoking("Beat"));
  s.t.Tick(60);
  EXPECT_THAT(fired, ElementsAre(30, 45, 60, 75));
}

TEST(Invoke, CancellingByNameLeavesTheOthersAndCancellingAllStopsEverything) {
  Timed s;
  Frames a;
  Frames b;
  Frames c;
  s.host.Invoke("A", 0.5F, s.Mark(a));
  s.host.Invoke("B", 0.5F, s.Mark(b));
  s.host.InvokeRepeating("C", 0.5F, 0.5F, s.Mark(c));
  s.host.CancelInvoke("A");
  s.t.Tick(30);
  EXPECT_THAT(a, IsEmpty());
  EXPECT_THAT(b, ElementsAre(30));
  EXPECT_THAT(c, ElementsAre(30));

  s.host.Invoke("A", 0.5F, s.Mark(a));
  // Without a name it cancels the renewed A and the repeating C, which would otherwise run again
  // in frame 60.
  s.host.CancelInvoke();
  EXPECT_FALSE(s.host.IsInvoking("A"));
  EXPECT_FALSE(s.host.IsInvoking("C"));
  s.t.Tick(120);
  EXPECT_THAT(a, IsEmpty());
  EXPECT_THAT(c, ElementsAre(30));
}

TEST(Invoke, FreezesAtTimeScaleZeroAndResumesAfterwards) {
  Timed s;
  Frames fired;
  s.host.Invoke("Go", 1.0F, s.Mark(fired));
  s.t.Tick(30);
  Time::SetTimeScale(0.0F);
  s.t.Tick(300);
  EXPECT_THAT(fired, IsEmpty());
  EXPECT_TRUE(s.host.IsInvoking("Go"));

  Time::SetTimeScale(1.0F);
  s.t.Tick(60);
  // Frames are still counted while time stands still: 30 before the freeze, 300 during it and the
  // 30 that were left make 360.
  EXPECT_THAT(fired, ElementsAre(360));
}

TEST(Invoke, TimersEndWithTheirComponent) {
  Timed s;
  Frames fired;
  s.host.Invoke("Once", 1.0F, s.Mark(fired));
  s.host.InvokeRepeating("Often", 0.1F, 0.1F, s.Mark(fired));
  Object::Destroy(&s.host);
  s.t.Tick(1);
  EXPECT_EQ(s.t.engine.pendingTimerCount(), 0U);
  s.t.Tick(120);
  EXPECT_THAT(fired, IsEmpty());
}

TEST(Invoke, ATimerMayCancelAnotherDueInTheSameFrame) {
  Timed s;
  Frames second;
  Frames third;
  // All three fall due in frame 30, and First was started first, so it can cancel Second before
  // its turn comes.
  s.host.Invoke("First", 0.5F, [&s] { s.host.CancelInvoke("Second"); });
  s.host.Invoke("Second", 0.5F, s.Mark(second));
  s.host.Invoke("Third", 0.5F, s.Mark(third));
  s.t.Tick(60);
  EXPECT_THAT(second, IsEmpty());
  EXPECT_THAT(third, ElementsAre(30));
}

TEST(Invoke, ATimerThatThrowsIsLoggedAndTheNextStillRuns) {
  Timed s;
  Frames fired;
  s.host.Invoke("Bad", 0.5F, [] { throw std::runtime_error("fuse blew"); });
  s.host.Invoke("Good", 0.5F, s.Mark(fired));
  s.t.Tick(30);
  EXPECT_TRUE(s.t.log.Contains("fuse blew"));
  EXPECT_THAT(fired, ElementsAre(30));
}

TEST(Invoke, TimersDueInOneFrameRunInTheOrderTheyFallDue) {
  Timed s;
  std::vector<std::string> order;
  s.host.Invoke("Late", 0.03F, [&order] { order.emplace_back("Late"); });
  s.host.Invoke("Early", 0.01F, [&order] { order.emplace_back("Early"); });
  s.host.Invoke("AlsoLate", 0.03F, [&order] { order.emplace_back("AlsoLate"); });
  // One long frame makes all three due together. They run by due time, not by starting order, and
  // the tie at 0.03 goes to the one started first.
  s.t.engine.Frame(0.05F);
  EXPECT_THAT(order, ElementsAre("Early", "Late", "AlsoLate"));
}

TEST(Invoke, AComponentDestroyedEarlierInTheFrameRunsNoMoreTimers) {
  Timed s;
  Frames fired;
  Component& killer = GameObject::Create("Killer")->AddComponent<Host>();
  // Started before Late and due in the same frame, so the host is already destroyed when Late's
  // turn comes.
  killer.Invoke("Kill", 0.5F, [&s] { Object::Destroy(&s.host); });
  s.host.Invoke("Late", 0.5F, s.Mark(fired));
  s.t.Tick(60);
  EXPECT_THAT(fired, IsEmpty());
  EXPECT_EQ(s.t.engine.pendingTimerCount(), 0U);
}

}  // namespace
}  // namespace platform
