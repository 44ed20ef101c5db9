#pragma once
// The script console's gameplay commands, so scripts can play a level the
// way a player does: turn toward an object, fire, hold keys, and deal damage
// through a hit box or to the player. See the README for the syntax.

#include <functional>

#include "platform/script/ScriptCommands.h"

namespace platform {

class Engine;

class GameplayScriptCommands final : public ScriptCommands {
 public:
  using RunFrames = std::function<void(int frames)>;

  GameplayScriptCommands(Engine& engine, RunFrames runFrames) : engine_(engine), runFrames_(std::move(runFrames)) {}

  std::vector<ScriptCommand> Commands() override;

 private:
  bool Aim(const Words& words, std::string& reason);
  bool Fire(const Words& words, std::string& reason);
  bool Hold(const Words& words, std::string& reason);
  bool Damage(const Words& words, std::string& reason);
  bool Invulnerable(const Words& words, std::string& reason);
  bool ExpectHealth(const Words& words, std::string& reason);
  bool MarkPlayer(const Words& words, std::string& reason);
  bool ExpectPlayerState(const Words& words, std::string& reason);
  bool ExpectPlayerValue(const Words& words, std::string& reason);
  bool ExpectClock(const Words& words, std::string& reason);

  Engine& engine_;
  RunFrames runFrames_;
};

}  // namespace platform
