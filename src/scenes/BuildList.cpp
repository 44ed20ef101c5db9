/*
 * Pairs each scene name with its builder function. Position is the build index, so reordering
 * entries changes which scene a number means.
 */
#include "scenes/BuildList.h"

#include "scenes/GameScene.h"
#include "scenes/LoadingScreenScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/StartupScene.h"

namespace scenes {

std::vector<platform::SceneEntry> BuildList() {
  return {
      {"Startup", BuildStartupScene},
      {"Main Menu", BuildMainMenuScene},
      {"LoadingScreen", BuildLoadingScreenScene},
      {"Gamesscene", BuildGameScene},
  };
}

}  // namespace scenes
