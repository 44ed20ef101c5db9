#pragma once
// One button of the level-selection panel: shows the level's number, its lock,
// and once won its stars and best time, read from the progress store every
// time the button is shown. Pressing it stores the level and loads the game.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class Game_ManagerssL : public platform::Behaviour {
 public:
  static constexpr const char* kGameScene = "Gamesscene";

  int levelNo = 0;
  platform::Ref<platform::Text> levelTxt;
  platform::Ref<platform::GameObject> levelLock;
  platform::Ref<platform::GameObject> starPanel;
  std::vector<platform::Ref<platform::GameObject>> star;
  platform::Ref<platform::Text> levelTimeText;
  platform::Ref<platform::Button> levelButton;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // Bound to the button.
  void loadLevel();

 private:
  void Refresh();
  void ShowStars(int count);
};

}  // namespace game
