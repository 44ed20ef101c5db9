// A quit signal asks the device to quit at the next frame; a second one of
// the same kind, while the first is still waiting for a frame that may never
// come (a long build, a stuck read), ends the game at once as it would
// without the game's handler.

#include "app/QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>

#include "support/FakeDevice.h"

namespace {

void (*Disposition(int signal))(int) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current.sa_handler;
}

TEST(QuitSignals, TheFirstSignalAsksToQuitAndLeavesTheSecondToEndTheGame) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    if (Disposition(signal) != SIG_DFL) GTEST_SKIP() << "started with signal " << signal << " handled or ignored";
    platform::FakeDevice device;
    {
      app::QuitSignals signals;
      ASSERT_NE(Disposition(signal), SIG_DFL) << signal;
      EXPECT_FALSE(app::QuitSignals::Check(device));
      std::raise(signal);
      EXPECT_TRUE(app::QuitSignals::Check(device)) << signal;
      EXPECT_TRUE(device.QuitRequested()) << signal;
      EXPECT_EQ(Disposition(signal), SIG_DFL) << "a second signal " << signal << " must end the game";
    }
    EXPECT_EQ(Disposition(signal), SIG_DFL) << signal;
  }
}

TEST(QuitSignals, AClosedOutputIsNoSignalToDieOf) {
  const auto before = Disposition(SIGPIPE);
  {
    app::QuitSignals signals;
    EXPECT_EQ(Disposition(SIGPIPE), SIG_IGN);
  }
  EXPECT_EQ(Disposition(SIGPIPE), before);
}

}  // namespace
