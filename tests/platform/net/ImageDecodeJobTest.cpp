/*
 * Starts a decode job from encoded bytes, waits until its worker has put something on the
 * main-thread queue, then ticks the test engine so that the queued result lands on the job.
 * Posting alone does not finish a job, so image and error are judged after the tick. The last test
 * drops the job before ticking instead.
 */
#include "platform/net/ImageDecodeJob.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "support/SolidPng.h"
#include "support/TestEngine.h"

namespace {

using testsupport::SolidPng;

class ImageDecodeJobTest : public ::testing::Test {
 protected:
  std::shared_ptr<platform::ImageDecodeJob> Start(std::string bytes) {
    return platform::ImageDecodeJob::Start(std::move(bytes), {}, {150, 90}, t.engine.mainThreadQueue());
  }

  // The worker is done once it has posted its result (bounded by wall time, never slept).
  void AwaitPost() {
    // The deadline turns a stuck worker into a failed assertion rather than a hung run. The return
    // does not tell which condition ended the loop, so callers have to check.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (t.engine.mainThreadQueue().Empty() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
  }

  testsupport::TestEngine t;
};

TEST_F(ImageDecodeJobTest, ALargePictureIsDecodedOnAWorkerAndReachesTheMainThreadShrunkAfterATick) {
  const auto job = Start(SolidPng(2048, 2048));
  AwaitPost();
  ASSERT_FALSE(t.engine.mainThreadQueue().Empty()) << "the worker never finished";
  EXPECT_FALSE(job->isDone()) << "the result waits for the main thread";
  EXPECT_EQ(job->image(), nullptr);
  t.Tick();
  ASSERT_TRUE(job->isDone());
  ASSERT_NE(job->image(), nullptr) << job->error();
  EXPECT_EQ(job->image()->width, 150);
  EXPECT_EQ(job->image()->height, 90);
  EXPECT_EQ(job->image()->rgba[0], 90);
}

TEST_F(ImageDecodeJobTest, BytesThatAreNoPictureEndInAnError) {
  const auto job = Start("not a picture");
  AwaitPost();
  t.Tick();
  ASSERT_TRUE(job->isDone());
  EXPECT_EQ(job->image(), nullptr);
  // Searching backwards from position 0 can match at the very start alone, which makes this a
  // prefix test.
  EXPECT_EQ(job->error().rfind("not an image", 0), 0U) << job->error();
}

TEST_F(ImageDecodeJobTest, AJobDroppedBeforeItsResultArrivesLeavesNothingBehind) {
  auto job = Start(SolidPng(512, 512));
  job.reset();  // waits for the worker
  t.Tick();     // runs the posted result against a job that is gone
  EXPECT_TRUE(t.engine.mainThreadQueue().Empty());
}

}  // namespace
