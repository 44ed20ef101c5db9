#pragma once
// Build index 3, "Gamesscene". For now: a placeholder with a home button that
// goes back to the menu through the loading panel.

namespace scenes {

void BuildGameScene();

}  // namespace scenes
