#pragma once
// Switches the menu scene's panels and dialogs: main menu, gun selection, level
// selection, loading, quit, rate-us and more games. Every time it becomes
// active the menu opens on the main menu panel.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

class Game_UIManager : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> levelsSelection;
  platform::Ref<platform::GameObject> mainMenu;
  platform::Ref<platform::GameObject> gunSelection;
  platform::Ref<platform::GameObject> loading;
  platform::Ref<platform::GameObject> quitDialog;
  platform::Ref<platform::CanvasGroup> mainCanvas;
  platform::Ref<platform::GameObject> rateUsDialog;
  platform::Ref<platform::GameObject> moreGamesDialog;

  void Awake() override;
  void OnEnable() override;

  // Panel moves along the path into a level.
  void OnClickPlay();
  void OnClickGunSelectionPlay();
  void OnClickGunSelectionBack();
  void OnClickBack();
  void loadingOn();

  // The quit dialog and the other dialogs.
  void OnClickExit();
  void OnClickYes();
  void OnClickNo();
  void OnClickRateUs();
  void OnClickMoreGames();
  void objectDeactive(platform::GameObject* dialog);

  // Outbound links.
  void OnRateUs();
  void OnClickPrivacyPolicy();

 private:
  static void Show(const platform::Ref<platform::GameObject>& panel, bool visible);
  void SetCanvasInteractable(bool interactable);
};

}  // namespace game
