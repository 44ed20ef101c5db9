/*
 * Hides every promoted game and then activates one drawn at random, so the previous opening's
 * choice does not stay up beside the new one.
 */
#include "shell/QuitGame_Manager.h"

#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"

namespace game {

void QuitGame_Manager::OnEnable() {
  for (const auto& game : Games) {
    if (game) game->SetActive(false);
  }
  if (Games.empty()) {
    platform::Debug::LogWarning("QuitGame_Manager: no promoted games to show");
    return;
  }
  const int index = platform::Random::Range(0, static_cast<int>(Games.size()));
  // An unset entry can be drawn too, and then no game is shown.
  if (const auto& chosen = Games[static_cast<std::size_t>(index)]; chosen) chosen->SetActive(true);
}

void QuitGame_Manager::OpenLink(std::string_view url) { platform::Application::OpenURL(url); }

}  // namespace game
