#pragma once
// Runs the level of the open game scene: builds it from the stored current
// level, runs the level clock once a second after the player starts, takes
// stars away at the level's thresholds, moves from wave to wave as monsters
// die, and decides between win and loss; the HUD shows the outcome.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}

namespace game {

class GamePenals_controler;
class Game_adsHandler;
class Level;

class Level_managerss : public platform::Behaviour {
 public:
  static constexpr float kWinDelay = 1.5F;
  static constexpr float kLossDelay = 0.5F;

  // Scene data.
  platform::Ref<platform::GameObject> enviroment;
  bool isClearPlayerPrefs = false;
  std::vector<platform::Ref<platform::GameObject>> levels;
  GamePenals_controler* _UIController = nullptr;

  // Run-time state.
  int levelsWave = 0;
  int wavesEnemy = 0;
  int levelsFriendly = 0;
  int levelsTime = 0;
  int levelsMin3StarTime = 0;
  int levelsMin2StarTime = 0;
  int levelsStar = 3;
  int levelsHeadshot = 0;
  int levelsReward = 0;
  Level* currentLevel = nullptr;
  Game_adsHandler* Gads = nullptr;
  platform::Ref<platform::GameObject> ourPlayer;

  static inline Level_managerss* instence = nullptr;
  static inline bool isGameOver = false;
  static inline bool isLevelComplete = false;

  // The clocks: one tick each; the HUD starts them.
  void levelsCountDownTime();
  void CountLevelsTime();
  // After each monster death.
  void checkIsLevelComplete();
  // The player died.
  void LevelFaild();

  // The index of the level being played.
  int currentLevelIndex() const { return currentIndex_; }

  // Lifecycle.
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void LevelComplete();
  void setLevelComplete();
  void setLevelFaild();
  bool SetUpLevel(int index);
  void PassStarThresholds();

  int currentIndex_ = 0;
  // A continue restarts the clock; a star lost at a threshold is not lost again.
  bool passed3StarTime_ = false;
  bool passed2StarTime_ = false;
};

}  // namespace game
