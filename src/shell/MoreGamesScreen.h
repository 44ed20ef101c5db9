#pragma once
// The more-games screen: one slot per promoted game of the feed, showing the
// game's downloaded picture once it is in memory and opening its link (web
// addresses only) when pressed. Filled each time the screen is shown.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class MoreGamesScreen : public platform::Behaviour {
 public:
  // Slot objects, each with a Button and an Image.
  std::vector<platform::Ref<platform::GameObject>> slots;

  void OnEnable() override;

  // Opens the link of slot `index`, when it is a web address.
  void OpenGame(std::size_t index);
};

}  // namespace game
