#include "app/Autoplay.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/script/SceneQuery.h"

namespace app {
namespace {

// Half a second between actions, so every screen is seen.
constexpr std::int64_t kFramesBetweenActions = 30;

}  // namespace

void Autoplay::Step() {
  if (done_) return;
  // A new screen gets a moment before the bot acts, as a player would look first.
  if (engine_.sceneLoadCount() != seenSceneLoads_) {
    seenSceneLoads_ = engine_.sceneLoadCount();
    nextActionFrame_ = engine_.frameCount() + kFramesBetweenActions;
  }
  if (engine_.frameCount() < nextActionFrame_) return;
  const std::string& scene = engine_.activeScene().name();
  if (TryClick("Canvas/PrivacyPanel/Dialog/Accept", "accepted the privacy notice")) return;
  if (scene == "Main Menu") {
    if (TryClick("Canvas/StartPanel/Play", "closed the start panel")) return;
    if (visitedGame_) {
      platform::Debug::Log("autoplay: back in the menu after a visit to the game; done");
      done_ = true;
      return;
    }
    TryClick("Canvas/PlayButton", "pressed play in the menu");
    return;
  }
  if (scene == "Gamesscene" && !visitedGame_) {
    if (TryClick("Canvas/HomeButton", "reached the game and pressed home")) visitedGame_ = true;
  }
}

bool Autoplay::TryClick(std::string_view path, std::string_view what) {
  if (!platform::SceneQuery::IsActive(engine_, path)) return false;
  if (!platform::SceneQuery::Click(engine_, path)) return false;
  platform::Debug::Log("autoplay: " + std::string(what));
  nextActionFrame_ = engine_.frameCount() + kFramesBetweenActions;
  return true;
}

}  // namespace app
