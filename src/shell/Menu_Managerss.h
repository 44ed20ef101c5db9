#pragma once
// The main menu's own logic: a row of level buttons locked by the unlocked-level
// number, the exit popup, three outbound links and the menu's ad calls, which go
// through the ad facade found when the menu starts.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace game {

class Game_adsHandler;

class Menu_Managerss : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> popupExit;
  // One button per level, in level order; each has a "_lock" child.
  std::vector<platform::Ref<platform::Button>> Levels;
  platform::Ref<Game_adsHandler> Gads;

  void Start() override;

  // Button bindings.
  void OnClickPlay(int levelNumber);
  void OnClickExit();
  void OnClickRateus();
  void Moregames();
  void OnClickPrivcyPolicy();

 private:
  void LockLevelButtons();
};

}  // namespace game
