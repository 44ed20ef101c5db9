/*
 * `Start` resets the time scale before it schedules `nextLevel`, which loads the scene at index 1.
 */
#include "shell/LoadLevel.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace game {

void LoadLevel::Start() {
  platform::Time::SetTimeScale(1.0F);
  Invoke("nextLevel", Delay, [this] { nextLevel(); });
}

void LoadLevel::nextLevel() { platform::SceneManager::LoadScene(1); }

}  // namespace game
