#pragma once
// The HUD's mark of where a hurt came from: when the player takes damage from
// an attacker, a red bar shows on the edge of the screen toward the attacker
// (top: ahead, bottom: behind, the sides: left and right), follows the player's
// turning and fades out. A player who hears nothing still knows where to look.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <glm/vec2.hpp>

namespace platform {
class Image;
class PlayerController;
class RectTransform;
}  // namespace platform

namespace game {

class DamageMarker : public platform::Behaviour {
 public:
  static constexpr float kShowSeconds = 1.5F;
  static constexpr float kLength = 220.0F;
  static constexpr float kThickness = 16.0F;

  platform::Ref<platform::PlayerController> player;  // found when empty

  // Where on the screen's edge (anchors, 0..1 from the bottom left) a hurt from
  // `side` (player's right, in world units) and `ahead` (player's forward) shows,
  // and whether the bar lies along the top or bottom edge.
  struct Placement {
    glm::vec2 anchor{0.5F, 1.0F};
    bool alongTopOrBottom = true;
  };
  static Placement PlaceFor(float side, float ahead);

  bool showing() const { return shownFor_ > 0.0F; }

  void Update() override;

 private:
  void Show();
  void Hide();

  int seenDamages_ = -1;
  float shownFor_ = 0.0F;
};

}  // namespace game
