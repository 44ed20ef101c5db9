/*
 * Flattens the active canvases into one list of elements with window rectangles, then answers
 * questions about that list. Collect finds and sorts the outermost canvases, and CollectUnder
 * walks each tree, passing every child its parent's rectangle and the combined group settings.
 * ButtonAt and FreeSpot work on a list the caller passes in, so that list has to come from the
 * current frame and window size to match what is on screen.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// A disabled button can still be hit through an enabled image on the same object.
bool IsRaycastTarget(const GameObject& object) {
  if (const auto* button = object.GetComponent<Button>(); button != nullptr && button->enabled()) return true;
  const auto* image = object.GetComponent<Image>();
  return image != nullptr && image->enabled() && image->raycastTarget;
}

}  // namespace

// The smaller ratio wins so authored sizes fit both ways: 1920x720 gives min(1.5, 1) = 1. The
// floor of one pixel keeps the scale above zero.
UiLayout::UiLayout(glm::vec2 screenSize)
    : screen_(glm::max(screenSize, glm::vec2(1.0F))),
      scale_(std::min(screen_.x / kReferenceWidth, screen_.y / kReferenceHeight)) {}

// Works in y-up offsets from the parent's bottom left and flips only at the end. Example at scale
// 1 in a 1280x720 parent: anchors and pivot (0, 1), position (10, -20) and size 100x50 put the
// pivot at (10, 700), the box at y 650 to 700, and the window rectangle at (10, 20) to (110, 70).
UiRect UiLayout::Place(const RectTransform& rect, const UiRect& parent) const {
  // Anchors count from the parent's bottom left (y up); window pixels count from the top left.
  const glm::vec2 size = parent.size();
  const glm::vec2 bottomLeft{parent.min.x, parent.max.y};
  const auto toWindow = [&](glm::vec2 upOffset) { return glm::vec2(bottomLeft.x + upOffset.x, bottomLeft.y - upOffset.y); };
  const glm::vec2 anchorLow = rect.anchorMin * size;
  const glm::vec2 anchorHigh = rect.anchorMax * size;
  // Only sizeDelta is scaled, because the anchor span is already in window pixels. A negative
  // sizeDelta shrinks a stretched element, at most down to zero.
  const glm::vec2 extent = glm::max(anchorHigh - anchorLow + rect.sizeDelta * scale_, glm::vec2(0.0F));
  const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * rect.pivot + rect.anchoredPosition * scale_;
  const glm::vec2 low = pivotAt - extent * rect.pivot;
  const glm::vec2 high = low + extent;
  const glm::vec2 topLeft = toWindow({low.x, high.y});
  const glm::vec2 bottomRight = toWindow({high.x, low.y});
  return {topLeft, bottomRight};
}

std::vector<UiLayout::Element> UiLayout::Collect() const {
  std::vector<Canvas*> canvases;
  Object::VisitLoadedComponents(false, [&canvases](Component& component) {
    auto* canvas = dynamic_cast<Canvas*>(&component);
    // A canvas inside another canvas is drawn as part of the outer one.
    if (canvas != nullptr && canvas->isActiveAndEnabled()) {
      const Transform* parent = canvas->transform().parent();
      if (parent == nullptr || parent->gameObject().GetComponentInParent<Canvas>() == nullptr) canvases.push_back(canvas);
    }
    return false;
  });
  // Stable, so canvases with equal sortingOrder keep the order in which they were visited.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<Element> out;
  const UiRect screen{{0.0F, 0.0F}, screen_};
  for (Canvas* canvas : canvases) CollectUnder(canvas->gameObject(), screen, Element{}, out);
  return out;
}

void UiLayout::CollectUnder(GameObject& object, const UiRect& parent, Element inherited,
                            std::vector<Element>& out) const {
  // Returning here drops the whole subtree, not just this object.
  if (!object.activeInHierarchy()) return;
  Element element = inherited;
  // Must be set before recursing: a null inherited object is what marks a canvas root below.
  element.object = &object;
  // The canvas itself always covers the window.
  const bool isCanvasRoot = inherited.object == nullptr;
  const auto* rect = object.GetComponent<RectTransform>();
  element.rect = (isCanvasRoot || rect == nullptr) ? parent : Place(*rect, parent);
  if (const auto* group = object.GetComponent<CanvasGroup>()) {
    element.alpha *= group->alpha;
    element.interactable = element.interactable && group->interactable;
    element.blocksRaycasts = element.blocksRaycasts && group->blocksRaycasts;
  }
  // Parent before children and siblings in order, so later entries lie on top; ButtonAt relies on
  // this.
  out.push_back(element);
  for (Transform* child : object.transform().children()) CollectUnder(child->gameObject(), element.rect, element, out);
}

Button* UiLayout::ButtonAt(const std::vector<Element>& elements, glm::vec2 point) {
  // Walks from the top down and stops at the first target, so a plain image over a button blocks
  // it, while an image inside a button leads to that button. Interactability is not tested here,
  // so a button that ignores clicks still covers what lies beneath.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!it->blocksRaycasts || !it->rect.Contains(point) || !IsRaycastTarget(*it->object)) continue;
    return it->object->GetComponentInParent<Button>();
  }
  return nullptr;
}

UiRect UiLayout::FreeSpot(glm::vec2 size, const std::vector<Element>& elements,
                          const std::vector<UiRect>& avoid) const {
  const glm::vec2 extent = size * scale_;
  const float margin = 8.0F * scale_;
  const float screenArea = screen_.x * screen_.y;
  const auto covered = [&](const UiRect& spot) {
    for (const UiRect& rect : avoid) {
      if (rect.Overlaps(spot)) return true;
    }
    for (const Element& element : elements) {
      const glm::vec2 side = element.rect.size();
      // At 1280x720 a 1280x360 panel is exactly half the screen and so is ignored; anything
      // smaller blocks the spot.
      if (side.x * side.y < screenArea * 0.5F && element.rect.Overlaps(spot)) return true;
    }
    return false;
  };
  const float left = margin;
  const float right = screen_.x - margin - extent.x;
  for (const float x : {left, right}) {
    for (const float y : {margin, (screen_.y - extent.y) * 0.5F, screen_.y - margin - extent.y}) {
      const UiRect spot{{x, y}, glm::vec2(x, y) + extent};
      if (!covered(spot)) return spot;
    }
  }
  UiRect spot{glm::vec2(margin), glm::vec2(margin) + extent};
  // Elements are no longer considered; each overlapping rectangle, taken in list order, moves the
  // spot down to its bottom edge.
  for (const UiRect& rect : avoid) {
    if (rect.Overlaps(spot)) spot = {{spot.min.x, rect.max.y}, {spot.max.x, rect.max.y + extent.y}};
  }
  return spot;
}

}  // namespace platform
