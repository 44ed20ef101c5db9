#pragma once
// Build index 3, "Gamesscene": the outdoor map, the player with the gun chosen
// in the progress store, every level of data/levels.json with its waves of
// monsters and friendlies, the HUD with its dialogs, and the level manager
// that picks the stored current level and runs it.

namespace scenes {

void BuildGameScene();

}  // namespace scenes
