/*
 * Returns the belt on the player's object or adds one, so callers need no null check.
 */
#include "hunting/ToolBelt.h"

#include "platform/core/GameObject.h"
#include "platform/kit/PlayerController.h"

namespace game {

ToolBelt& ToolBelt::Of(const platform::PlayerController& player) {
  if (auto* belt = player.GetComponent<ToolBelt>()) return *belt;
  return player.gameObject().AddComponent<ToolBelt>();
}

}  // namespace game
