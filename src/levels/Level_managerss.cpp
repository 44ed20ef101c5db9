/*
 * Drives one level from set-up to its outcome. Awake picks a stored index and SetUpLevel copies
 * that level's data into the run-time fields; a null currentLevel afterwards means that set-up
 * failed, and the clocks and the wave check then do nothing. Each clock tick schedules the next
 * one until the static outcome flags stop it. Wave progress is driven separately, by calls to
 * checkIsLevelComplete.
 */
#include "levels/Level_managerss.h"

#include <string>

#include "ads/Game_adsHandler.h"
#include "levels/GamePenals_controler.h"
#include "levels/Level.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/PrefsManager.h"

namespace game {

void Level_managerss::Awake() {
  if (enviroment) enviroment->SetActive(true);
  instence = this;
  // Clearing has to come before the current level is read, or the index would still come from the
  // old store.
  if (isClearPlayerPrefs) {
    platform::PlayerPrefs::DeleteAll();
    platform::PlayerPrefs::Save();
  }
  int index = PrefsManager::getCurrentLevel();
  if (levels.empty()) {
    platform::Debug::LogError("Level_managerss: the game scene has no levels; nothing to play");
    return;
  }
  const int last = static_cast<int>(levels.size()) - 1;
  // With 10 levels last is 9, so a stored 12 plays level 9 and a stored -1 plays level 0. The
  // corrected index is also written back.
  if (index < 0 || index > last) {
    // A stored level outside the list (an edited store) is brought into range.
    const int fixed = index < 0 ? 0 : last;
    platform::Debug::LogWarning("Level_managerss: stored current level " + std::to_string(index) +
                                " is not one of the " + std::to_string(levels.size()) + " levels; playing level " +
                                std::to_string(fixed));
    index = fixed;
    PrefsManager::setCurrentLevel(index);
  }
  SetUpLevel(index);
}

// The index must already lie within levels, as it is not checked here. Both failure cases return
// before currentLevel is assigned.
bool Level_managerss::SetUpLevel(int index) {
  currentIndex_ = index;
  platform::GameObject* levelObject = levels[static_cast<std::size_t>(index)].get();
  Level* level = levelObject == nullptr ? nullptr : levelObject->GetComponent<Level>();
  if (level == nullptr || level->levelsWave.empty()) {
    platform::Debug::LogError("Level_managerss: level " + std::to_string(index) +
                              " has no level component or no waves; nothing to play");
    return false;
  }
  levelObject->SetActive(true);
  currentLevel = level;
  levelsWave = 0;
  levelsStar = 3;
  passed3StarTime_ = false;
  passed2StarTime_ = false;
  wavesEnemy = level->levelsWave[0].levelsEnemy;
  levelsFriendly = 0;
  // Friendlies are summed over the whole level, while wavesEnemy holds the count of a single wave
  // and is replaced when the next one starts.
  for (const Level::Wave& wave : level->levelsWave) levelsFriendly += wave.levelsFriendly;
  levelsTime = level->levelTime();
  levelsMin3StarTime = level->time3Star();
  levelsMin2StarTime = level->time2Star();
  levelsReward = level->cashFor1Star;
  if (ourPlayer && level->playerStartPosition) {
    ourPlayer->transform().SetPosition(level->playerStartPosition->transform().position());
    ourPlayer->transform().SetRotation(level->playerStartPosition->transform().rotation());
  }
  // Every wave root is switched off before the first is switched on, so roots left active in the
  // scene do not run alongside it.
  for (const Level::Wave& wave : level->levelsWave) {
    if (wave.waveParent) wave.waveParent->SetActive(false);
  }
  if (level->levelsWave[0].waveParent) level->levelsWave[0].waveParent->SetActive(true);
  return true;
}

// The flags are static and outlive this object, so the outcome of an earlier level has to be
// cleared here or the clocks would stop at once.
void Level_managerss::OnEnable() {
  isGameOver = false;
  isLevelComplete = false;
}

void Level_managerss::Start() {
  Gads = platform::Object::FindObjectOfType<Game_adsHandler>();
  if (Gads != nullptr) Gads->hideMediumBanner();
  if (_UIController != nullptr && currentLevel != nullptr) _UIController->showStartLevel(currentLevel->LevelStartMessage);
}

void Level_managerss::OnDestroy() {
  // The test keeps a manager that has since taken over the pointer registered when this one goes
  // away.
  if (instence == this) instence = nullptr;
}

// With levelsTime at 2, the first two ticks lower it to 1 and 0, and the third finds 0 and ends
// the level, two seconds after the first. Running out of stars ends it earlier.
void Level_managerss::levelsCountDownTime() {
  if (currentLevel == nullptr || _UIController == nullptr) return;
  if (levelsStar <= 0) {
    _UIController->GameOver("Try Not To Hit Freindly");
    isGameOver = true;
    return;
  }
  if (levelsTime >= 1) {
    if (isLevelComplete || isGameOver) return;
    PassStarThresholds();
    --levelsTime;
    Invoke("levelsCountDownTime", 1.0F, [this] { levelsCountDownTime(); });
    return;
  }
  if (isLevelComplete || isGameOver) return;
  _UIController->GameOver("You Need To Be More Fast");
  isGameOver = true;
}

// Has no end of its own: the ticks stop when a win or a loss has been flagged.
void Level_managerss::CountLevelsTime() {
  if (currentLevel == nullptr) return;
  if (isLevelComplete || isGameOver) return;
  PassStarThresholds();
  ++levelsTime;
  Invoke("CountLevelsTime", 1.0F, [this] { CountLevelsTime(); });
}

// Called before the clock steps, so the starting value is compared too. Equality is enough because
// the clock moves by one per tick. The first threshold takes one star off whatever is left, while
// the second sets the count to 1. If both thresholds are equal, the first branch hides the second
// and one star is lost.
void Level_managerss::PassStarThresholds() {
  if (levelsTime == levelsMin3StarTime) {
    if (!passed3StarTime_) --levelsStar;
    passed3StarTime_ = true;
  } else if (levelsTime == levelsMin2StarTime) {
    if (!passed2StarTime_) levelsStar = 1;
    passed2StarTime_ = true;
  }
}

// Reads wavesEnemy without changing it, so the caller must have counted the death already.
// levelsWave is the number of waves cleared and also the index of the next one: with 3 waves,
// clearing the first makes it 1 and starts levelsWave[1], and clearing the third makes it 3 and
// decides the level.
void Level_managerss::checkIsLevelComplete() {
  if (currentLevel == nullptr) return;
  if (wavesEnemy > 0) return;
  const int waveCount = static_cast<int>(currentLevel->levelsWave.size());
  // Deaths after the last wave was counted decide nothing again.
  if (levelsWave >= waveCount) return;
  ++levelsWave;
  if (levelsWave == waveCount) {
    // With 5 headshots required and 3 made, shortBy is 2 and the level is lost; extra headshots
    // make it negative, which counts as a win.
    const int shortBy = currentLevel->headShotCount - levelsHeadshot;
    if (shortBy <= 0) {
      LevelComplete();
      return;
    }
    // Nothing is left to kill, so a continue could only end in a second loss: none is offered.
    if (_UIController != nullptr) {
      _UIController->GameOver("Take " + std::to_string(shortBy) + " Enemy With Headshot", false);
    }
    return;
  }
  const Level::Wave& next = currentLevel->levelsWave[static_cast<std::size_t>(levelsWave)];
  if (next.waveParent) next.waveParent->SetActive(true);
  wavesEnemy = next.levelsEnemy;
}

// The flag is set at once so that the clock cannot decide the level again during the delay; the
// screen alone waits.
void Level_managerss::LevelFaild() {
  isGameOver = true;
  Invoke("setLevelFaild", kLossDelay, [this] { setLevelFaild(); });
}

// As with a loss, the flag goes up before the delay, so a player death in the meantime no longer
// counts.
void Level_managerss::LevelComplete() {
  isLevelComplete = true;
  Invoke("setLevelComplete", kWinDelay, [this] { setLevelComplete(); });
}

void Level_managerss::setLevelComplete() {
  if (_UIController != nullptr) _UIController->LevelComplete();
}

void Level_managerss::setLevelFaild() {
  if (_UIController != nullptr) _UIController->GameOver("Next Time Be Ready");
}

}  // namespace game
