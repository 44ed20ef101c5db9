/*
 * Draws one level button from the stored progress, going from locked to open to won and stopping
 * at the first state that applies. Refresh runs on every enable, so results stored since the last
 * showing appear.
 */
#include "levels/Game_ManagerssL.h"

#include <algorithm>
#include <string>

#include "platform/core/SceneManager.h"
#include "progress/PrefsManager.h"

namespace game {

void Game_ManagerssL::Awake() { levelButton = GetComponent<platform::Button>(); }

void Game_ManagerssL::OnEnable() { Refresh(); }

void Game_ManagerssL::Start() {
  // Levels count from 0 in the store but from 1 on screen: level 0 reads "1".
  if (levelTxt) levelTxt->text = std::to_string(levelNo + 1);
  Refresh();
}

void Game_ManagerssL::loadLevel() {
  // Stored before the load begins, so the choice is in place when the game scene starts.
  PrefsManager::setCurrentLevel(levelNo);
  platform::SceneManager::LoadSceneAsync(kGameScene);
}

void Game_ManagerssL::Refresh() {
  if (PrefsManager::getCurrentLevelStatus(levelNo) != PrefsManager::unLocked) {
    if (levelLock) levelLock->SetActive(true);
    if (levelButton) levelButton->interactable = false;
    return;
  }
  if (levelLock) levelLock->SetActive(false);
  if (levelButton) levelButton->interactable = true;
  if (PrefsManager::getLevelCompleteStatus(levelNo) != PrefsManager::completed) {
    ShowStars(0);
    if (levelTimeText) levelTimeText->text = "--:--";
    return;
  }
  if (levelTimeText) levelTimeText->text = std::to_string(PrefsManager::getLevelBestTime(levelNo)) + " sec";
  if (starPanel) starPanel->SetActive(true);
  ShowStars(PrefsManager::getLevelsStars(levelNo));
}

void Game_ManagerssL::ShowStars(int count) {
  // Keeps a stored count within the stars this button has: 5 stored with three stars lights all
  // three.
  const int lit = std::clamp(count, 0, static_cast<int>(star.size()));
  for (int i = 0; i < static_cast<int>(star.size()); ++i) {
    if (star[static_cast<std::size_t>(i)]) star[static_cast<std::size_t>(i)]->SetActive(i < lit);
  }
}

}  // namespace game
