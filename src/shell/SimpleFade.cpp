/*
 * Puts the image at its starting alpha, then leaves the blend to a tween on the object's Tweener;
 * an object without an image is left alone.
 */
#include "shell/SimpleFade.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"

namespace game {

void SimpleFade::OnEnable() {
  Panel = GetComponent<platform::RectTransform>();
  platform::Ref<platform::Image> image(GetComponent<platform::Image>());
  if (!image) return;
  const float from = alphaSizeFrom;
  const float to = alphaSizeTo;
  image->color.a = from;
  platform::Tweener::Of(gameObject())
      .Add({time, 0.0F, platform::EaseCurve::FromNumber(easeType), platform::Tweener::Loop::Once,
            [image, from, to](float progress) {
              // With 0.2 to 1.0, progress 0.5 gives 0.6.
              if (image) image->color.a = from + (to - from) * progress;
            }});
}

}  // namespace game
