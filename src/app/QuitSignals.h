#pragma once
// SIGTERM, SIGHUP and SIGINT end the run the way closing the window does: the
// runner sees the device's quit at its next frame, the session then saves the
// store and flushes the log. A second signal of the same kind ends the game
// at once, unsaved, for a run stuck before its next frame. SIGPIPE is ignored:
// a closed output (hunt ... | head) fails its writes instead of ending the run
// unsaved. Installed for the life of the object; a signal the game was started
// with ignored (nohup, a background job) stays ignored.

namespace platform {
class Device;
}  // namespace platform

namespace app {

class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();  // the handlers that were there before come back
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // Called by the runners before each frame: once a signal came, logs it and
  // asks the device to quit. True when one came.
  static bool Check(platform::Device& device);
};

}  // namespace app
