#pragma once
// What the HUD draws over the world this frame besides the canvases: the
// reticle, the hit marker, the minimap's dots and where the last damage came
// from. The engine empties it at the start of each frame; the kit's
// components fill it while they run (so only what is active shows), the
// desktop runner adds the touch controls, and the renderer draws it without
// searching the scene.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

class Camera;
class Sprite;
class UiLayout;
struct UiRect;

struct HudOverlay {
  // The crosshair, drawn only in the view of `camera` (a placed camera's view has none).
  struct Reticle {
    const Camera* camera = nullptr;
    std::shared_ptr<const Sprite> sprite;  // null: the plain crosshair
    bool onPickUp = false;
  };
  // The minimap: centred on `at`, with `forward` pointing up.
  struct Minimap {
    glm::vec3 at{0.0F};
    glm::vec3 forward{0.0F, 0.0F, 1.0F};
    glm::vec3 right{1.0F, 0.0F, 0.0F};
  };
  struct MapDot {
    glm::vec3 position{0.0F};
    glm::vec4 color{1.0F};
  };

  // The on-screen touch controls, in drawable pixels, while the player plays by touch.
  struct TouchButton {
    glm::vec2 centre{0.0F};
    float radius = 0.0F;
    std::string_view label;
    bool held = false;
  };
  struct TouchControls {
    glm::vec2 stickBase{0.0F};
    glm::vec2 stickKnob{0.0F};
    float stickRadius = 0.0F;
    bool stickHeld = false;
    std::vector<TouchButton> buttons;
  };

  std::optional<Reticle> reticle;
  bool hitMarker = false;  // a shot struck a character a moment ago
  std::optional<Minimap> minimap;
  std::vector<MapDot> mapDots;
  // Angle (radians, clockwise from straight ahead) towards what last hurt the player, while it shows.
  std::optional<float> damageFrom;
  std::optional<TouchControls> touch;

  // Where the minimap sits: at the left, just under the HUD's top row of readouts
  // (the row is anchored at kTopRow of the window's height), so the two never meet.
  static constexpr float kTopRow = 0.87F;
  static UiRect MinimapRect(const UiLayout& layout);

  void Clear() {
    reticle.reset();
    hitMarker = false;
    minimap.reset();
    mapDots.clear();
    damageFrom.reset();
    touch.reset();
  }
};

}  // namespace platform
