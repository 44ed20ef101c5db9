#pragma once
// The game scene's hunting tools: the meat, trap and camera templates, the
// tool components on the player with their spawn point and camera marker, the
// HUD's tool buttons, a pick-up of each tool near every level's start, and
// the hiding zones and climb switches on the map. Paths are what scripts click.

namespace platform {
class GameObject;
class PlayerController;
}  // namespace platform

namespace game {
class GamePenals_controler;
}

namespace scenes {

class ToolContent {
 public:
  static constexpr int kCameraButtons = 3;

  // Templates, the player's tools and the HUD buttons.
  static void Build(platform::PlayerController& player, game::GamePenals_controler& hud);
  // A meat, a trap and a camera pick-up by a level's start point, under `level`.
  static void PlacePickups(platform::GameObject& level, float startX, float startZ);
  // Hiding zones (bushes, tall grass) and a climb switch on the map, under `map`.
  static void PlaceZones(platform::GameObject& map);
};

}  // namespace scenes
