#pragma once
// The game's scenes in build order: 0 start-up, 1 "Main Menu", 2 the loading
// screen, 3 "Gamesscene". Each entry builds its scene's objects.

#include <vector>

#include "platform/core/Engine.h"

namespace scenes {

std::vector<platform::SceneEntry> BuildList();

}  // namespace scenes
