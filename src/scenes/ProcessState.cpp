/*
 * Puts process-wide state back to its start values by asking each owner to reset its own, then
 * clearing three public flags directly.
 */
#include "scenes/ProcessState.h"

#include "ads/AdmobAdsManager.h"
#include "levels/Level_managerss.h"
#include "platform/audio/OneShotLog.h"
#include "platform/input/KeyboardLayout.h"
#include "platform/kit/LookInput.h"
#include "progress/Preferences.h"
#include "scenes/GameContent.h"
#include "shell/LoadingGame_Manager.h"

namespace scenes {

void ProcessState::Reset() {
  platform::LookInput::Reset();
  platform::KeyboardLayout::UseDefault();
  platform::OneShotLog::Clear();
  game::Preferences::ResetProcessState();
  GameContent::ResetDataDirectory();
  game::AdmobAdsManager::ResetProcessState();
  // Plain statics assigned here one by one; another such flag needs its own line.
  game::Level_managerss::isGameOver = false;
  game::Level_managerss::isLevelComplete = false;
  game::LoadingGame_Manager::isDisplayed = false;
}

}  // namespace scenes
