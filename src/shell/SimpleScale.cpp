/*
 * Hands the object's Tweener a one-off blend from the present scale to the final one.
 */
#include "shell/SimpleScale.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweener.h"

namespace game {

void SimpleScale::OnEnable() {
  Panel = GetComponent<platform::RectTransform>();
  platform::Ref<platform::GameObject> object(&gameObject());
  // Read at each showing: from 1 to 0, progress 0.25 gives 0.75.
  const glm::vec3 from = transform().localScale();
  const glm::vec3 to = finalSize;
  platform::Tweener::Of(gameObject())
      .Add({time, 0.0F, platform::EaseCurve::FromNumber(easeType), platform::Tweener::Loop::Once,
            [object, from, to](float progress) {
              if (object) object->transform().SetLocalScale(from + (to - from) * progress);
            }});
}

}  // namespace game
