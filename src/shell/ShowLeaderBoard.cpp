/*
 * Empty handlers: starting, updating and clicking change nothing.
 */
#include "shell/ShowLeaderBoard.h"

namespace game {

void ShowLeaderBoard::Start() {}

void ShowLeaderBoard::Update() {}

void ShowLeaderBoard::OnClick() {}

}  // namespace game
