#pragma once
// The autoplay bot: plays the game the way a first-time player walks through
// it, through the same clicks a player or a script makes, and says in the log
// what it did. It is done once it has been to the game and back to the menu.

#include <cstdint>
#include <string_view>

namespace platform {
class Engine;
}

namespace app {

class Autoplay {
 public:
  explicit Autoplay(const platform::Engine& engine) : engine_(engine) {}

  // Looks at the screen and acts, at most once every few frames.
  void Step();
  bool done() const { return done_; }

 private:
  bool TryClick(std::string_view path, std::string_view what);

  const platform::Engine& engine_;
  std::int64_t nextActionFrame_ = 0;
  int seenSceneLoads_ = -1;
  bool visitedGame_ = false;
  bool done_ = false;
};

}  // namespace app
