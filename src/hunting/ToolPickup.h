#pragma once
// What the meat, trap and camera tools share: finding the player through the
// main camera, the HUD counter text ("2/3"), the pick-up sound, letting the
// player walk through a pick-up, and handing pooled decals back to the kit's
// pool before a pick-up is destroyed.

#include <memory>

namespace platform {
struct AudioClip;
class GameObject;
class PlayerController;
class Sprite;
}  // namespace platform

namespace game {

enum class Tool { Camera, Meat, Trap };

class ToolPickup {
 public:
  ToolPickup() = delete;

  // The player: the main camera's player object, else the first in the scene.
  static platform::PlayerController* FindPlayer();
  // Writes "inHand/maximum" to the tool's HUD text; skipped without HUD text or player.
  static void RefreshCounter(Tool tool, const platform::PlayerController* player);
  // Plays a pick-up or full-stock sound at `object`'s position when the clip is set.
  static void PlaySound(const std::shared_ptr<const platform::AudioClip>& clip, const platform::GameObject& object);
  // Makes the pick-up's colliders and the player's walking capsule ignore each other.
  static void LetPlayerWalkThrough(platform::GameObject& pickup, platform::PlayerController* player);
  // The tool reticle for a "Usable" object: the first of the camera, meat and trap
  // pick-ups on it decides; nullptr (the kit's default) when it has none or no sprite.
  static std::shared_ptr<const platform::Sprite> ReticleFor(const platform::GameObject& usable);
  // Returns pooled decals under `pickup` to the pool, then destroys `pickup`.
  static void ReleaseAndDestroy(platform::GameObject& pickup);
};

}  // namespace game
