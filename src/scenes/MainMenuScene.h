#pragma once
// Build index 1, "Main Menu": the main menu panel with its own row of level
// buttons, the gun shop, level selection, the loading panel, the one-time start
// panel and the dialogs, switched by Game_UIManager and Menu_Managerss.

namespace scenes {

void BuildMainMenuScene();

}  // namespace scenes
