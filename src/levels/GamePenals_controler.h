#pragma once
// The game scene's HUD: every frame it shows the wave, the monsters left, the
// player's health and rounds, the headshots still owed, the clock and the
// stars. It owns the level's dialogs (start, pause, loss with its continue,
// win, which pays and stores the results) and the ways out (replay, next
// level, home), and asks the ad facade for an interstitial and a medium
// banner whenever a dialog opens. Each dialog freezes the game a second later.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Image;
class PlayerController;
class Text;
class WeaponRack;
}  // namespace platform

namespace game {

class Game_adsHandler;
class Level_managerss;

class GamePenals_controler : public platform::Behaviour {
 public:
  static constexpr const char* kStartText =
      "Take Down All The Vorlak Monsters and shoot down the survilance camera monster!";
  static constexpr float kFreezeDelay = 1.0F;

  // Scene data.
  std::vector<platform::Ref<platform::GameObject>> EnemyHeathBar;
  platform::Ref<platform::GameObject> pickupButton;
  platform::Ref<platform::GameObject> pauseDialog;
  platform::Ref<platform::Image> playerHealth;
  Game_adsHandler* Gads = nullptr;
  platform::Ref<platform::Text> ammoText;
  platform::Ref<platform::Text> startLevelText;
  platform::Ref<platform::Text> hudWaveText;
  platform::Ref<platform::Text> hudHeadshotText;
  platform::Ref<platform::Text> hudEnemyText;
  platform::Ref<platform::Text> hudTimeText;
  std::vector<platform::Ref<platform::GameObject>> hudLevelStar;
  platform::Ref<platform::Text> gameOverMessage;
  platform::Ref<platform::GameObject> gameOverDialog;
  platform::Ref<platform::GameObject> levelCompleteDialog;
  platform::Ref<platform::Text> CashText;
  platform::Ref<platform::Text> headshotText;
  platform::Ref<platform::Text> usedTimeText;
  platform::Ref<platform::Text> cameraText;
  platform::Ref<platform::Text> meatText;
  platform::Ref<platform::Text> trapText;
  platform::Ref<platform::GameObject> loading;
  platform::Ref<platform::GameObject> levelsStartDialog;
  Level_managerss* _levelController = nullptr;
  platform::Ref<platform::PlayerController> player;
  platform::Ref<platform::WeaponRack> playerWeapon;
  // The win dialog's next-level button: hidden on the last level, which has no next.
  platform::Ref<platform::GameObject> nextLevelButton;
  // The loss dialog's continue: hidden after a loss no continue can mend.
  platform::Ref<platform::GameObject> continueButton;

  // Run-time.
  int timeUsedBeforeVideo = 0;

  static inline GamePenals_controler* instence = nullptr;
  static GamePenals_controler* Instence();

  // Called by the level manager.
  void showStartLevel(const std::string& message);
  void GameOver(const std::string& message, bool offerContinue = true);
  void LevelComplete();

  // Bound to the dialogs' buttons.
  void OnCLickLevelStart();
  void OnCLickPause();
  void OnCLickUnPause();
  void OnCLickWatchVideo();
  void OnVideoComplete();
  void OnCLickReplay();
  void OnCLickNextLevel();
  void OnCLickHome();

  // A tool counter's text: in hand and maximum joined by "/".
  static std::string ToolCounterText(int inHand, int maximum);

  // Lifecycle.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void timeZero();
  void OpenDialog(platform::GameObject* dialog);
  void StoreBestTime(int level, int timeUsed);
  bool IsLastLevel() const;
  void LoadScene(const char* name);

  bool continueRefused_ = false;
};

}  // namespace game
