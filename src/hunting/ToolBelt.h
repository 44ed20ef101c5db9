#pragma once
// The hunting tools the player carries: cameras, meat and traps in hand, each
// with its most. It sits on the player's object; the tools and their pick-ups
// count on it.

#include <cstdint>

#include "platform/core/Component.h"

namespace platform {
class PlayerController;
}

namespace game {

class ToolBelt : public platform::Component {
 public:
  std::int32_t cameraInHand = 0;
  std::int32_t maximumCameras = 3;
  std::int32_t meatInHand = 0;
  std::int32_t maximumMeat = 3;
  std::int32_t trapsInHand = 0;
  std::int32_t maximumTraps = 3;

  // The player's belt, put on (empty) the first time it is asked for.
  static ToolBelt& Of(const platform::PlayerController& player);
};

}  // namespace game
