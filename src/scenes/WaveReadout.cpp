/*
 * Compares the manager's wave number with the size of the current level's wave list each frame and
 * switches the plate to match.
 */
#include "scenes/WaveReadout.h"

#include "levels/GamePenals_controler.h"
#include "levels/Level.h"
#include "levels/Level_managerss.h"

namespace scenes {

void WaveReadout::Update() {
  if (!hud || !plate) return;
  const game::Level_managerss* manager = hud->_levelController;
  if (manager == nullptr || manager->currentLevel == nullptr) return;
  // With three waves, 0 to 2 show the plate and 3 hides it.
  const bool waveOn = manager->levelsWave < static_cast<int>(manager->currentLevel->levelsWave.size());
  if (plate->activeSelf() != waveOn) plate->SetActive(waveOn);
}

}  // namespace scenes
