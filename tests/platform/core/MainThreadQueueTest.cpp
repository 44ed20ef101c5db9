/*
 * Posts actions to the engine's main thread queue, from other threads and from inside the queue,
 * and checks when and where they run. Ticking the engine is what runs them: each frame takes the
 * actions already waiting, while one posted during the run is left for the next frame.
 */
#include "platform/core/MainThreadQueue.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/EngineSubsystem.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// Tells whether the engine is inside a frame right now.
class FrameWatch : public EngineSubsystem {
 public:
  // Set when input is read and cleared at rendering, so the flag is true only between these two
  // steps of a frame.
  void ReadInput() override { inFrame = true; }
  void Render() override { inFrame = false; }
  bool inFrame = false;
};

TEST(MainThreadQueue, ActionsPostedFromManyThreadsEachRunOnceOnTheMainThreadDuringAFrame) {
  testsupport::TestEngine t;
  FrameWatch watch;
  t.engine.AddSubsystem(watch);
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<int> runs(kThreads * kPerThread, 0);
  // Plain integers will do for these counters, since the actions that change them run on the
  // ticking thread, not on the posters.
  int offMain = 0;
  int outsideFrames = 0;
  std::atomic<int> finished{0};

  std::vector<std::thread> posters;
  for (int thread = 0; thread < kThreads; ++thread) {
    posters.emplace_back([&, thread] {
      for (int i = 0; i < kPerThread; ++i) {
        t.engine.mainThreadQueue().Post([&, slot = thread * kPerThread + i] {
          ++runs[static_cast<std::size_t>(slot)];
          if (std::this_thread::get_id() != mainThread) ++offMain;
          if (!watch.inFrame) ++outsideFrames;
        });
      }
      finished.fetch_add(1);
    });
  }
  while (finished.load() < kThreads) t.Tick(1);
  for (std::thread& poster : posters) poster.join();
  // A poster raises finished only after its last Post, so everything is queued by now, and this
  // frame runs what the loop's last one missed.
  t.Tick(1);
  // watch is declared after the engine and so destroyed before it; the engine must let go of it
  // first.
  t.engine.RemoveSubsystem(watch);

  EXPECT_EQ(std::count(runs.begin(), runs.end(), 1), kThreads * kPerThread);
  EXPECT_EQ(offMain, 0);
  EXPECT_EQ(outsideFrames, 0);
  EXPECT_TRUE(t.engine.mainThreadQueue().Empty());
}

TEST(MainThreadQueue, AnActionPostedWhileTheQueueRunsWaitsForTheNextFrame) {
  testsupport::TestEngine t;
  std::vector<std::int64_t> frames;
  MainThreadQueue& queue = t.engine.mainThreadQueue();
  queue.Post([&] {
    frames.push_back(t.engine.frameCount());
    queue.Post([&] { frames.push_back(t.engine.frameCount()); });
  });
  t.Tick(3);
  EXPECT_THAT(frames, ElementsAre(1, 2));
}

TEST(MainThreadQueue, AnActionThatThrowsIsLoggedAndTheRestStillRun) {
  testsupport::TestEngine t;
  int ran = 0;
  t.engine.mainThreadQueue().Post([] { throw std::runtime_error("bad news from afar"); });
  t.engine.mainThreadQueue().Post([&ran] { ++ran; });
  t.Tick(1);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(t.log.Contains("bad news from afar"));
}

}  // namespace
}  // namespace platform
