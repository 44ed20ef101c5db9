#pragma once
// The outdoor map of the game scene: rolling terrain ("Scene_03_Terrain")
// rising to hills at the edges, trees, rocks, a sun, and the "Radar" volume
// that puts characters on the minimap. Also answers the ground height, so
// characters and the player can be placed on it.

namespace platform {
class GameObject;
}

namespace scenes {

class GameMap {
 public:
  static constexpr float kSize = 200.0F;
  static constexpr int kResolution = 65;

  // Builds the map under a new root object and returns the root.
  static platform::GameObject& Build();
  // Ground height at world (x, z), the same the terrain collider has.
  static float HeightAt(float x, float z);
};

}  // namespace scenes
