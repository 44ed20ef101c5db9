/*
 * Remembers the resting place in Awake(), adds a slide to itself as a Tweener in OnEnable(), and
 * clears it and restores that place in OnDisable().
 */
#include "shell/SimpleMove.h"

#include "platform/core/GameObject.h"

namespace game {

void SimpleMove::Awake() {
  Panel = GetComponent<platform::RectTransform>();
  startPosition = transform().position();
  if (Panel) startAnchoredPosition = Panel->anchoredPosition;
}

void SimpleMove::OnEnable() {
  if (!Panel) return;
  platform::Ref<platform::RectTransform> panel = Panel;
  const glm::vec2 from = Panel->anchoredPosition;
  const glm::vec2 to{finalPosition.x, finalPosition.y};
  // The same time serves as both the slide's length and the wait before it.
  Add({time, time, platform::EaseCurve::FromNumber(easeType), Loop::Once, [panel, from, to](float progress) {
         if (panel) panel->anchoredPosition = from + (to - from) * progress;
       }});
}

// A slide cut short must not go on under the next one.
void SimpleMove::OnDisable() {
  Clear();
  transform().SetPosition(startPosition);
  if (Panel) Panel->anchoredPosition = startAnchoredPosition;
}

}  // namespace game
