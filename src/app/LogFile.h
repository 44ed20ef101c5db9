#pragma once
// Where the game's log file goes: hunt.log in the player's state folder
// ($XDG_STATE_HOME/hunt, else ~/.local/state/hunt).

#include <filesystem>

namespace app {

class LogFile {
 public:
  static std::filesystem::path Path();
};

}  // namespace app
