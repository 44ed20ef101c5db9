#include "levels/GamePenals_controler.h"

#include <algorithm>

#include "ads/AdLoadingStatus.h"
#include "ads/Game_adsHandler.h"
#include "levels/Level.h"
#include "levels/Level_managerss.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/kit/PlayerController.h"
#include "platform/kit/WeaponRack.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Preferences.h"
#include "progress/PrefsManager.h"
#include "shell/Loading.h"

namespace game {
namespace {

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

GamePenals_controler* GamePenals_controler::Instence() {
  if (instence == nullptr || instence->IsBeingDestroyed()) {
    instence = platform::Object::FindObjectOfType<GamePenals_controler>(true);
  }
  return instence;
}

std::string GamePenals_controler::ToolCounterText(int inHand, int maximum) {
  return std::to_string(inHand) + "/" + std::to_string(maximum);
}

void GamePenals_controler::Awake() {
  platform::Time::SetTimeScale(1.0F);
  instence = this;
}

void GamePenals_controler::Start() {
  Gads = platform::Object::FindObjectOfType<Game_adsHandler>();
  if (Gads != nullptr) Gads->HideMediumBannerEvent();
}

void GamePenals_controler::OnDestroy() {
  if (instence == this) instence = nullptr;
}

void GamePenals_controler::Update() {
  Level_managerss* manager = _levelController;
  if (manager == nullptr) return;
  SetText(hudWaveText, std::to_string(manager->levelsWave + 1));
  SetText(hudEnemyText, std::to_string(manager->wavesEnemy));
  if (playerHealth && player) playerHealth->SetFillAmount(player->hitPoints / 100.0F);
  if (playerWeapon && !playerWeapon->weapons.empty()) {
    const platform::Weapon& gun = playerWeapon->current();
    SetText(ammoText, std::to_string(gun.ammoInMagazine) + "/" + std::to_string(gun.reserveAmmo));
  }
  if (manager->currentLevel != nullptr) {
    const int owed = manager->currentLevel->headShotCount - manager->levelsHeadshot;
    SetText(hudHeadshotText, owed >= 1 ? std::to_string(owed) : "0");
  }
  SetText(hudTimeText, std::to_string(manager->levelsTime));
  // Each star straight to its state: one that stays lit is not switched off and on again every frame.
  const std::size_t lit = static_cast<std::size_t>(std::max(manager->levelsStar, 0));
  for (std::size_t i = 0; i < hudLevelStar.size(); ++i) SetActive(hudLevelStar[i], i < lit);
}

void GamePenals_controler::showStartLevel(const std::string& /*message*/) {
  SetText(startLevelText, kStartText);
  SetActive(levelsStartDialog, true);
}

void GamePenals_controler::OnCLickLevelStart() {
  SetActive(levelsStartDialog, false);
  if (_levelController == nullptr || _levelController->currentLevel == nullptr) return;
  if (_levelController->currentLevel->mode() == LevelMode::FreeTime) {
    _levelController->CountLevelsTime();
    return;
  }
  _levelController->levelsCountDownTime();
}

void GamePenals_controler::OpenDialog(platform::GameObject* dialog) {
  if (dialog != nullptr) dialog->SetActive(true);
  if (Gads != nullptr) {
    Gads->ShowInterstitial();
    Gads->ShowMediumBanner(AdPosition::BottomRight);
  }
  Invoke("timeZero", kFreezeDelay, [this] { timeZero(); });
}

void GamePenals_controler::timeZero() { platform::Time::SetTimeScale(0.0F); }

void GamePenals_controler::OnCLickPause() { OpenDialog(pauseDialog.get()); }

void GamePenals_controler::OnCLickUnPause() {
  platform::Time::SetTimeScale(1.0F);
  // A freeze still pending from the pause would stop the game just resumed.
  CancelInvoke("timeZero");
  SetActive(pauseDialog, false);
  if (Gads != nullptr) Gads->HideMediumBannerEvent();
  platform::Time::SetTimeScale(1.0F);
}

void GamePenals_controler::GameOver(const std::string& message, bool offerContinue) {
  SetText(gameOverMessage, message);
  continueRefused_ = !offerContinue;
  SetActive(continueButton, offerContinue);
  OpenDialog(gameOverDialog.get());
}

void GamePenals_controler::OnCLickWatchVideo() {
  if (Gads != nullptr) Gads->ShowInterstitial();
}

void GamePenals_controler::OnVideoComplete() {
  if (continueRefused_) return;
  Level_managerss* manager = _levelController;
  SetActive(gameOverDialog, false);
  Level_managerss::isGameOver = false;
  // A continue after a death starts the player afresh; at 0 hit points they could do nothing.
  if (player && player->dead()) player->hitPoints = player->maximumHitPoints;
  // The continue resumes the level at normal speed; the dialog had frozen it.
  CancelInvoke("timeZero");
  platform::Time::SetTimeScale(1.0F);
  // Play goes on without the banner the dialog asked for, as after a pause.
  if (Gads != nullptr) Gads->HideMediumBannerEvent();
  if (manager == nullptr || manager->currentLevel == nullptr) return;
  if (manager->levelsStar <= 0) manager->levelsStar = 1;
  Level& level = *manager->currentLevel;
  if (level.mode() == LevelMode::FreeTime) {
    manager->CancelInvoke("CountLevelsTime");
    manager->CountLevelsTime();
    return;
  }
  // Every run before a continue counts, so a second continue does not drop the first run's time.
  timeUsedBeforeVideo += level.levelTime() - manager->levelsTime;
  manager->levelsTime = level.levelTime();
  // The clock of the lost run may still be pending; one clock only.
  manager->CancelInvoke("levelsCountDownTime");
  manager->levelsCountDownTime();
}

void GamePenals_controler::LevelComplete() {
  Level_managerss* manager = _levelController;
  if (manager == nullptr || manager->currentLevel == nullptr) return;
  Level& level = *manager->currentLevel;
  const int index = manager->currentLevelIndex();
  // Stars lost to friendlies below zero cost no cash back.
  const int stars = std::max(manager->levelsStar, 0);
  const int cash = manager->levelsReward * stars + manager->levelsHeadshot * level.rewardFor1HeadShot +
                   manager->levelsFriendly * level.rewardFor1SavedFriendly;
  const bool timeTrial = level.mode() == LevelMode::TimeTrial;
  const int used = timeTrial ? level.levelTime() + timeUsedBeforeVideo - manager->levelsTime : manager->levelsTime;
  {
    // One save for the whole win: a crash part-way would keep the cash without the completion, paid again on replay.
    const platform::PlayerPrefs::Batch together;
    PrefsManager::setTotalCash(cash);
    PrefsManager::setLevelCompleteStatus(index, PrefsManager::completed);
    StoreBestTime(index, used);
    if (PrefsManager::getLevelsStars(index) < stars) PrefsManager::setLevelsStars(index, stars);
  }
  SetText(usedTimeText, std::to_string(used) + " sec");
  SetText(headshotText, std::to_string(manager->levelsHeadshot));
  SetText(CashText, std::to_string(cash));
  SetActive(nextLevelButton, !IsLastLevel());
  OpenDialog(levelCompleteDialog.get());
}

// The best time is the whole time a win took, as its dialog shows it, in
// either mode, so a continue's restarted clock cannot make it look shorter.
void GamePenals_controler::StoreBestTime(int level, int timeUsed) {
  // No entry yet reads as 0: a win always stores its first time.
  const int stored = PrefsManager::getLevelBestTime(level);
  if (stored <= 0 || timeUsed < stored) PrefsManager::setLevelBestTime(level, timeUsed);
}

bool GamePenals_controler::IsLastLevel() const {
  if (_levelController == nullptr) return true;
  return _levelController->currentLevelIndex() + 1 >= static_cast<int>(_levelController->levels.size());
}

void GamePenals_controler::LoadScene(const char* name) {
  SetActive(loading, true);
  auto operation = platform::SceneManager::LoadSceneAsync(name);
  if (loading) {
    if (auto* panel = loading->GetComponent<Loading>()) panel->a = operation;
  }
}

void GamePenals_controler::OnCLickReplay() {
  platform::Time::SetTimeScale(1.0F);
  LoadScene("Gamesscene");
}

void GamePenals_controler::OnCLickNextLevel() {
  platform::Time::SetTimeScale(1.0F);
  // The last level has no next: play it again rather than open a level that does not exist.
  if (IsLastLevel()) {
    LoadScene("Gamesscene");
    return;
  }
  const int current = PrefsManager::getCurrentLevel();
  if (PrefsManager::getCurrentLevelStatus(current + 1) != PrefsManager::unLocked) {
    PrefsManager::setCurrentLevelStatus(current + 1, PrefsManager::unLocked);
  }
  PrefsManager::setCurrentLevel(current + 1);
  Preferences& preferences = Preferences::Instance();
  preferences.Level(preferences.Level() + 1);
  if (_levelController != nullptr && preferences.UnlockLevel() < static_cast<int>(_levelController->levels.size())) {
    preferences.UnlockLevel(preferences.UnlockLevel() + 1);
  }
  LoadScene("Gamesscene");
}

void GamePenals_controler::OnCLickHome() {
  platform::Time::SetTimeScale(1.0F);
  SetActive(pauseDialog, false);
  SetActive(loading, true);
  if (Gads != nullptr) {
    Gads->ShowInterstitial();
    Gads->HideMediumBannerEvent();
  }
  LoadScene("Main Menu");
}

}  // namespace game
