/*
 * `Start` launches a routine that suspends for `kWaitBeforeGame` and then loads the scene at index
 * 3.
 */
#include "shell/Loadingscreen_maanger.h"

#include "platform/core/SceneManager.h"

namespace game {

void Loadingscreen_maanger::Start() { StartRoutine(OpenGameAfterWait()); }

platform::Routine Loadingscreen_maanger::OpenGameAfterWait() {
  co_await platform::WaitSeconds{kWaitBeforeGame};
  platform::SceneManager::LoadScene(3);
}

}  // namespace game
