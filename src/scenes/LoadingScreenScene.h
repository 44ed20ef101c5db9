#pragma once
// Build index 2: the screen between the menu and the game.

namespace scenes {

void BuildLoadingScreenScene();

}  // namespace scenes
