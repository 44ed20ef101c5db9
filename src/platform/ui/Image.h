#pragma once
// A coloured rectangle, optionally with a sprite. A filled image shows only
// fillAmount (0..1) of itself, which is how progress bars are made. Its
// outline rounds the corners and draws a border inside the edge (sizes in
// authored pixels, so they scale with the window like the rest of the UI).

#include <memory>

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Image : public Behaviour {
 public:
  enum class Type { Simple, Filled };
  struct Outline {
    float cornerRadius = 0.0F;
    float borderWidth = 0.0F;
    glm::vec4 borderColor{0.0F};
  };

  glm::vec4 color{1.0F, 1.0F, 1.0F, 1.0F};
  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  bool raycastTarget = true;
  Outline outline;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

 private:
  float fillAmount_ = 1.0F;
};

}  // namespace platform
