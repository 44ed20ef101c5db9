#pragma once
// Build index 0: the splash with the first-run privacy panel.

namespace scenes {

void BuildStartupScene();

}  // namespace scenes
