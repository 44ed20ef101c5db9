#pragma once
// How a level is timed: a count-down against a limit, or a free count-up.

namespace game {

enum class LevelMode { TimeTrial = 0, FreeTime = 1 };

}  // namespace game
