#include "app/QuitSignals.h"

#include <signal.h>

#include <array>
#include <csignal>
#include <string>

#include "platform/core/Debug.h"
#include "platform/device/Device.h"

namespace app {
namespace {

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGHUP, SIGINT};

// Only this is touched inside the handler.
volatile std::sig_atomic_t received = 0;

std::array<struct sigaction, kQuitSignals.size()> previous{};
std::array<bool, kQuitSignals.size()> installed{};
struct sigaction previousPipe {};
bool pipeIgnored = false;

extern "C" void OnQuitSignal(int signal) { received = signal; }

const char* SignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGINT: return "SIGINT";
    default: return "a signal";
  }
}

}  // namespace

QuitSignals::QuitSignals() {
  received = 0;
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
    if (sigaction(kQuitSignals[i], nullptr, &previous[i]) != 0 || previous[i].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    // Once: a second signal of the kind, while the first waits for a frame that
    // may be long in coming, ends the game at once as it would without us.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    installed[i] = sigaction(kQuitSignals[i], &action, nullptr) == 0;
  }
  // Output read by something that stops early (hunt ... | head) is no reason to
  // end the run unsaved: the write fails, the run goes on.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  pipeIgnored = sigaction(SIGPIPE, &ignore, &previousPipe) == 0;
}

QuitSignals::~QuitSignals() {
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
    if (installed[i]) sigaction(kQuitSignals[i], &previous[i], nullptr);
    installed[i] = false;
  }
  if (pipeIgnored) sigaction(SIGPIPE, &previousPipe, nullptr);
  pipeIgnored = false;
}

bool QuitSignals::Check(platform::Device& device) {
  const int signal = received;
  if (signal == 0) return false;
  if (!device.QuitRequested()) {
    platform::Debug::Log(std::string("Got ") + SignalName(signal) + "; quitting");
    device.Quit();
  }
  return true;
}

}  // namespace app
