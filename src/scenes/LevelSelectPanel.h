#pragma once
// The menu's level-selection panel: one button per level of data/levels.json,
// each with its number, lock, stars and best time. Built inactive.

#include <functional>

namespace platform {
class GameObject;
}

namespace scenes {

struct LevelSelectActions {
  std::function<void()> back;         // back to the main menu
  std::function<void()> loadingOn;    // before a level loads
};

platform::GameObject& BuildLevelSelectPanel(platform::GameObject& canvas, const LevelSelectActions& actions);

}  // namespace scenes
