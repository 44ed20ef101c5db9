#pragma once
// The menu's dialogs, on their own canvas above the main one so that they stay
// usable while the main canvas is made non-interactive: quit (with a promoted
// game), rate-us, more games, privacy policy, the social page and the
// player's settings. All inactive.

namespace platform {
class GameObject;
}

namespace game {
class Game_UIManager;
class Menu_Managerss;
}  // namespace game

namespace scenes {

struct MenuDialogs {
  platform::GameObject* quit = nullptr;
  platform::GameObject* rateUs = nullptr;
  platform::GameObject* moreGames = nullptr;
  platform::GameObject* privacy = nullptr;
  platform::GameObject* social = nullptr;
  platform::GameObject* settings = nullptr;
};

MenuDialogs BuildMenuDialogs(game::Game_UIManager& ui, game::Menu_Managerss& menu);

}  // namespace scenes
