/*
 * Stores the progress a test asks for, then opens the game scene and runs two frames. Data
 * directory, physics and preferences are set first so that the scene finds them when it is built.
 */
#include "support/GameSceneRig.h"

#include "progress/PrefsManager.h"
#include "scenes/GameContent.h"

namespace testsupport {

GameSceneRig::GameSceneRig(int level, std::optional<int> gun, const std::vector<int>& owned) {
  scenes::GameContent::SetDataDirectory(HUNT_TEST_DATA_DIR);
  t.engine.AddSubsystem(physics);
  game::PrefsManager::setCurrentLevel(level);
  if (gun) game::PrefsManager::setSelectedGun(*gun);
  for (const int bought : owned) game::PrefsManager::setGunStatus(bought, game::PrefsManager::unLocked);
  t.OpenGameScene(3);
  t.Tick(2);
}

// `physics` is declared after `t` and destroyed before it, so the engine has to let go of it here.
GameSceneRig::~GameSceneRig() { t.engine.RemoveSubsystem(physics); }

platform::GameObject* GameSceneRig::At(const char* path) const { return t.engine.FindPath(path); }

}  // namespace testsupport
