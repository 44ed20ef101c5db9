#pragma once
// The autoplay bot: plays the game the way a player does, through the same
// inputs a player or a script gives (clicks, look, move keys, the trigger),
// and says in the log what happened, one line per event. It walks through
// start-up and the menu into the game, plays the asked number of levels
// (start, hunt each wave's monsters, mind the friendlies, next level or
// replay), then goes home; it is done back in the menu.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace platform {
class Engine;
class GameObject;
class NpcAgent;
class PlayerController;
}  // namespace platform

namespace app {

class Autoplay {
 public:
  explicit Autoplay(const platform::Engine& engine, int levels = 1) : engine_(engine), levelsWanted_(levels) {}

  // Looks at the screen and acts; clicks at most once every few frames.
  void Step();
  bool done() const { return done_; }
  int levelsPlayed() const { return levelsPlayed_; }

 private:
  bool TryClick(std::string_view path, std::string_view what);
  void PlayGame();
  void Hunt();
  void ReportOutcome(bool won);
  void ReportEvents();
  void ChooseTarget();
  bool FriendlyInTheWay(const glm::vec3& eye, const glm::vec3& aim);
  void ReleaseInputs();
  platform::PlayerController* Player();
  std::string Text(std::string_view path) const;
  // What the bot looks at every frame, found once a scene: the object at a
  // path, kept while it lasts; a character's agent and head.
  platform::GameObject* Find(const std::string& path);
  bool IsActive(const std::string& path);
  template <typename Visit>
  void ForEachCharacter(Visit visit);
  struct Character {
    platform::Ref<platform::GameObject> object;
    platform::Ref<platform::NpcAgent> agent;
    platform::Ref<platform::GameObject> head;
  };
  const Character& Parts(platform::GameObject& character);
  bool IsLivingCharacter(platform::GameObject& character, bool friendly);
  glm::vec3 AimPoint(platform::GameObject& character);

  const platform::Engine& engine_;
  int levelsWanted_;
  std::int64_t nextActionFrame_ = 0;
  int seenSceneLoads_ = -1;
  bool visitedGame_ = false;
  bool done_ = false;

  // Play state of the level on screen.
  int levelsPlayed_ = 0;
  bool playing_ = false;
  bool outcomeReported_ = false;
  platform::Ref<platform::GameObject> target_;
  platform::Ref<platform::PlayerController> player_;  // looked up again only once it is gone
  std::unordered_map<std::string, platform::Ref<platform::GameObject>> found_;
  std::unordered_map<const platform::GameObject*, Character> characters_;
  std::int64_t nextTargetFrame_ = 0;
  int kills_ = 0;
  int headshots_ = 0;
  std::string waveText_;
  bool firing_ = false;
  bool walking_ = false;
  std::chrono::steady_clock::time_point startedAt_ = std::chrono::steady_clock::now();
};

}  // namespace app
