#pragma once
// The quit screen's promotion: each time it opens it shows one of the promoted
// games at random; a game's button opens its link.

#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class QuitGame_Manager : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::GameObject>> Games;

  void OnEnable() override;

  // Bound to each game's button with its link.
  void OpenLink(std::string_view url);
};

}  // namespace game
