#pragma once
// Where the UI sits on a screen of a given size: walks every active canvas in
// sorting order and computes each visible element's pixel rectangle from its
// anchors, with the alpha and interactability its canvas groups give it. The
// renderer draws this list front to back; pointer clicks hit-test it, so what
// is drawn and what is clicked are the same rectangles. Sizes are authored for
// 1280x720 and scale with the window.

#include <vector>

#include <glm/vec2.hpp>

namespace platform {

class Button;
class GameObject;
class RectTransform;

// A rectangle in window pixels, origin at the top left, y growing down.
struct UiRect {
  glm::vec2 min{0.0F};
  glm::vec2 max{0.0F};

  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5F; }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  bool Overlaps(const UiRect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

class UiLayout {
 public:
  static constexpr float kReferenceWidth = 1280.0F;
  static constexpr float kReferenceHeight = 720.0F;
  // The smallest window the UI is laid out for: its scale, 0.5625, still draws the
  // smallest text (25 authored pixels) at the 14 pixels a player reads without effort.
  static constexpr int kSmallestWindowWidth = 720;
  static constexpr int kSmallestWindowHeight = 405;

  struct Element {
    GameObject* object = nullptr;
    UiRect rect;
    float alpha = 1.0F;          // product of the canvas groups above
    bool interactable = true;    // every canvas group above allows it
    bool blocksRaycasts = true;  // every canvas group above allows it
  };

  explicit UiLayout(glm::vec2 screenSize);

  // Authored pixels to window pixels.
  float scale() const { return scale_; }
  glm::vec2 screenSize() const { return screen_; }

  // The rectangle of `rect` inside a parent rectangle.
  UiRect Place(const RectTransform& rect, const UiRect& parent) const;

  // Every active element of the loaded canvases, in draw order (back first).
  std::vector<Element> Collect() const;

  // The button a click at `point` reaches: the topmost raycast target under
  // the point decides; null when that target is no button or nothing is hit.
  static Button* ButtonAt(const std::vector<Element>& elements, glm::vec2 point);

  // Where a small readout of `size` drawn outside the canvases (the frame
  // rate) covers nothing: the first free place down the left edge (top,
  // middle, bottom), then the right edge, clear of `avoid` (the banner ads)
  // and of every element smaller than half the screen (backdrops and shades
  // lie under everything). When none is free, the top left below `avoid`.
  UiRect FreeSpot(glm::vec2 size, const std::vector<Element>& elements, const std::vector<UiRect>& avoid) const;

 private:
  void CollectUnder(GameObject& object, const UiRect& parent, Element inherited, std::vector<Element>& out) const;

  glm::vec2 screen_;
  float scale_;
};

}  // namespace platform
