#pragma once
// The script console's gameplay commands, so scripts can play a level the
// way a player does: turn toward an object, fire, hold keys, and deal damage
// through a hit box or to the player. See the README for the syntax.

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Engine;

class GameplayScriptCommands {
 public:
  using Words = std::vector<std::string>;
  using RunFrames = std::function<void(int frames)>;

  // True when `words` named one of these commands ; Run then carries it out.
  static bool Handles(const std::string& command);
  static bool Run(Engine& engine, const RunFrames& runFrames, const Words& words, std::string& reason);

 private:
  static bool Aim(Engine& engine, const RunFrames& runFrames, const Words& words, std::string& reason);
  static bool Fire(const RunFrames& runFrames, const Words& words, std::string& reason);
  static bool Hold(const RunFrames& runFrames, const Words& words, std::string& reason);
  static bool Damage(Engine& engine, const Words& words, std::string& reason);
  static bool Invulnerable(const Words& words, std::string& reason);
  static bool ExpectHealth(Engine& engine, const Words& words, std::string& reason);
};

}  // namespace platform
