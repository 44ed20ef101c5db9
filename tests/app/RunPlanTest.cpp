// The run plan's verdict on an autoplay run: a bot that never gets through
// the game within its frame budget fails the run instead of ending it as if
// it had played.

#include "app/RunPlan.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/LaunchOptions.h"
#include "app/Runner.h"
#include "support/TestEngine.h"

namespace {

// Runs frames of an engine with no scene: nothing for the bot to press.
class EmptyRunner final : public app::Runner {
 public:
  explicit EmptyRunner(testsupport::TestEngine& t) : t_(t) {}
  bool Run(int frames, const BeforeFrame& beforeFrame) override {
    for (int i = 0; i < frames; ++i) {
      if (beforeFrame) beforeFrame();
      t_.Tick();
      ++framesRun;
    }
    return true;
  }
  bool Screenshot(const std::filesystem::path&) override { return false; }
  platform::GlWindow* window() override { return nullptr; }

  int framesRun = 0;

 private:
  testsupport::TestEngine& t_;
};

TEST(RunPlan, AnAutoplayRunThatIsNotDoneWithinItsBudgetFailsAndSaysHowFarItGot) {
  testsupport::TestEngine t;
  EmptyRunner runner(t);
  app::LaunchOptions options;
  options.autoplay = true;
  options.levels = 1;
  const app::RunPlan plan(options, true);
  EXPECT_EQ(plan.Play(t.engine, runner), EXIT_FAILURE);
  EXPECT_EQ(runner.framesRun, plan.AutoplayFrameBudget());
  EXPECT_TRUE(t.log.Contains("autoplay: not done after " + std::to_string(plan.AutoplayFrameBudget()) +
                             " frames, 0 of 1 level(s) played"))
      << t.log.Texts().back();
}

TEST(RunPlan, AnAutoplayRunCutShortByTheFrameCountAskedIsNoFailure) {
  testsupport::TestEngine t;
  EmptyRunner runner(t);
  app::LaunchOptions options;
  options.autoplay = true;
  options.frames = 30;
  EXPECT_EQ(app::RunPlan(options, true).Play(t.engine, runner), EXIT_SUCCESS);
  EXPECT_EQ(runner.framesRun, 30);
}

}  // namespace
