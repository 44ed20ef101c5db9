#pragma once
// Build index 1, "Main Menu". For now: a title, the one-time start panel and a
// play button that goes through the loading screen to the game.

namespace scenes {

void BuildMainMenuScene();

}  // namespace scenes
