#include "shell/SimpleRotate.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "platform/tween/Tweener.h"

namespace game {
namespace {

constexpr float kSwingDegrees = 90.0F;

}  // namespace

void SimpleRotate::OnEnable() {
  Panel = &gameObject();
  platform::Ref<platform::GameObject> panel = Panel;
  // Each wobble turns the object by the change of its own angle, so several add up.
  auto applied = std::make_shared<float>(0.0F);
  platform::Tweener::Of(gameObject())
      .Add({time, 0.0F, platform::EaseCurve::FromNumber(easeType), platform::Tweener::Loop::PingPong,
            [panel, applied](float progress) {
              if (!panel) return;
              const float angle = kSwingDegrees * progress;
              const glm::quat step = glm::angleAxis(glm::radians(angle - *applied), glm::vec3(0.0F, 1.0F, 0.0F));
              panel->transform().SetLocalRotation(step * panel->transform().localRotation());
              *applied = angle;
            }});
}

}  // namespace game
