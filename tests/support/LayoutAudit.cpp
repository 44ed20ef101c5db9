/*
 * Finds places where a laid-out screen would read badly: text that is too small or leaves its box
 * or panel, and widgets that cover one another. Faults collects the elements in drawing order, has
 * KindOf pick out the texts, buttons and boxes, and checks each text alone and then each pair. An
 * overlapping pair is dropped when one of several exceptions explains it; the rest become lines of
 * the report. Overlays named by the caller are checked last against the same widgets.
 */
#include "support/LayoutAudit.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/render/gl/FontAtlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace testsupport {
namespace {

using Element = platform::UiLayout::Element;
using platform::UiRect;

// Rounding and abutting edges are not overlaps.
constexpr float kSlack = 1.0F;
// What a player can read through is no cover.
constexpr float kOpaque = 0.7F;
// Below this, an element counts as not drawn. For images it is compared with the product of both
// alphas: 0.2 on an element at 0.2 gives 0.04 and drops out.
constexpr float kVisible = 0.05F;
constexpr float kFaint = 0.3F;

// Rectangles that do not meet give a max below the min. Overlap relies on this, as the negative
// size then fails its test.
UiRect Intersection(const UiRect& a, const UiRect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// Both directions have to exceed the slack: boxes from 0 to 100 and from 99.5 to 200 share 0.5 and
// merely touch.
bool Overlap(const UiRect& a, const UiRect& b) {
  const UiRect both = Intersection(a, b);
  return both.max.x - both.min.x > kSlack && both.max.y - both.min.y > kSlack;
}

bool Inside(const UiRect& inner, const UiRect& outer) {
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool SameRect(const UiRect& a, const UiRect& b) {
  return glm::all(glm::lessThan(glm::abs(a.min - b.min), glm::vec2(0.5F))) &&
         glm::all(glm::lessThan(glm::abs(a.max - b.max), glm::vec2(0.5F)));
}

// The walk starts at the parent, so an object is not its own ancestor.
bool IsAncestor(const platform::GameObject& ancestor, const platform::GameObject& object) {
  for (const platform::Transform* at = object.transform().parent(); at != nullptr; at = at->parent()) {
    if (&at->gameObject() == &ancestor) return true;
  }
  return false;
}

// Judged by the anchors and not by comparing rectangles, so a child that merely happens to have
// its parent's size does not count.
bool FillsParent(const platform::GameObject& object) {
  const auto* rect = object.GetComponent<platform::RectTransform>();
  return rect != nullptr && rect->anchorMin == glm::vec2(0.0F) && rect->anchorMax == glm::vec2(1.0F) &&
         rect->sizeDelta == glm::vec2(0.0F);
}

// The search begins at the parent, so a button does not lie in itself and is still judged as a
// widget.
bool InButton(const platform::GameObject& object) {
  const platform::Transform* parent = object.transform().parent();
  return parent != nullptr && parent->gameObject().GetComponentInParent<platform::Button>() != nullptr;
}

const platform::Image* VisibleImage(const Element& element) {
  const auto* image = element.object->GetComponent<platform::Image>();
  if (image == nullptr || !image->enabled() || image->color.a * element.alpha < kVisible) return nullptr;
  return image;
}

std::string Describe(const UiRect& rect) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f,%.0f %.0fx%.0f)", rect.min.x, rect.min.y, rect.size().x, rect.size().y);
  return text;
}

}  // namespace

LayoutAudit::LayoutAudit(glm::vec2 screen) : font_(Font()), layout_(screen) {}

const platform::FontAtlas& LayoutAudit::Font() {
  // Loaded on the first call and shared by later audits, as a static local is initialised once.
  static const platform::FontAtlas font = [] {
    platform::FontAtlas baked;
    baked.Load(std::filesystem::path(HUNT_TEST_DATA_DIR) / platform::FontAtlas::kFontFile);
    return baked;
  }();
  return font;
}

std::string LayoutAudit::PathOf(const platform::GameObject& object) {
  std::string path = object.name();
  for (const platform::Transform* at = object.transform().parent(); at != nullptr; at = at->parent()) {
    path = at->gameObject().name() + "/" + path;
  }
  return path;
}

// The tests run from button to text to image, so an object with several of these counts once, as
// the first that applies. An enabled button counts even if it draws no image.
LayoutAudit::Kind LayoutAudit::KindOf(const Element& element) const {
  if (element.alpha < kVisible) return Kind::None;
  const platform::GameObject& object = *element.object;
  if (const auto* button = object.GetComponent<platform::Button>(); button != nullptr && button->enabled()) {
    return Kind::Button;
  }
  if (const auto* text = object.GetComponent<platform::Text>();
      text != nullptr && text->enabled() && !text->text.empty() && text->color.a > kVisible) {
    return Kind::Text;
  }
  const platform::Image* image = VisibleImage(element);
  if (image == nullptr) return Kind::None;
  // A faint wash that takes no clicks (a tint, a scan line) is looked through, not read.
  if (!image->raycastTarget && image->color.a * element.alpha < kFaint) return Kind::None;
  // A backdrop or a shade over the whole window is the ground others stand on.
  const glm::vec2 screen = layout_.screenSize();
  // Both sides have to reach 90 percent: in a window of 1000x500, an image of 900x450 is a
  // backdrop and one of 900x400 is a box.
  const bool fillsWindow = element.rect.size().x >= screen.x * 0.9F && element.rect.size().y >= screen.y * 0.9F;
  return fillsWindow ? Kind::None : Kind::Box;
}

// A cover has to take clicks, contain the whole area and be opaque enough: 0.8 on an element at
// 0.8 gives 0.64, under kOpaque, and hides nothing. An enabled button is no cover, so one lying
// over a widget cannot excuse itself.
bool LayoutAudit::Hides(const Element& cover, const UiRect& area) const {
  const platform::Image* image = VisibleImage(cover);
  if (image == nullptr || !image->raycastTarget || !cover.blocksRaycasts) return false;
  if (const auto* button = cover.object->GetComponent<platform::Button>(); button != nullptr && button->enabled()) {
    return false;
  }
  return image->color.a * cover.alpha >= kOpaque && Inside(area, cover.rect);
}

// The orders are indices into `elements`. The range includes `above`, so a solid panel that takes
// clicks over the whole overlap excuses its own pair.
bool LayoutAudit::HiddenBetween(const std::vector<Element>& elements, const Widget& below, const Widget& above,
                                const UiRect& area) const {
  // A panel drawn after `below` (and not part of it) that takes the clicks over the whole overlap.
  for (std::size_t i = below.order + 1; i <= above.order; ++i) {
    if (!IsAncestor(*below.element->object, *elements[i].object) && Hides(elements[i], area)) return true;
  }
  return false;
}

bool LayoutAudit::PartsOfOnePicture(const Widget& a, const Widget& b) {
  // A drawing made of click-through pieces on an invisible holder (a gun seen from the side).
  if (a.kind != Kind::Box || b.kind != Kind::Box) return false;
  // From here on both are boxes, which guarantees each an Image; clickThrough below dereferences
  // it without a check.
  const platform::Transform* parent = a.element->object->transform().parent();
  if (parent == nullptr || parent != b.element->object->transform().parent()) return false;
  const auto* holder = parent->gameObject().GetComponent<platform::Image>();
  const auto clickThrough = [](const Widget& w) { return !w.element->object->GetComponent<platform::Image>()->raycastTarget; };
  return holder != nullptr && !holder->raycastTarget && holder->color.a < kVisible && clickThrough(a) && clickThrough(b);
}

// The box test also protects the image lookup below, since KindOf answers Box only when
// VisibleImage found one.
bool LayoutAudit::SitsOn(const Widget& above, const Widget& panel) {
  if (panel.kind != Kind::Box) return false;
  const platform::GameObject& object = *panel.element->object;
  // Whatever is placed wholly on a solid panel drawn before it (a popup's shared close button).
  const platform::Image* image = VisibleImage(*panel.element);
  const bool solid = image->color.a * panel.element->alpha >= kOpaque;
  if (solid && Inside(above.element->rect, panel.element->rect)) return true;
  // A backdrop filling its parent is the parent's own face: the parent's other children sit on it.
  const platform::Transform* parent = object.transform().parent();
  // This looks at the tree alone, so it also holds for a see-through backdrop and for widgets
  // deeper down under the same parent.
  return parent != nullptr && FillsParent(object) && IsAncestor(parent->gameObject(), *above.element->object);
}

// Adds at most three faults: the size, the fit in the text's own box, and one about the panel
// beneath. That last one is either leaving the panel or crowding a button's border, as the first
// of these returns early.
void LayoutAudit::TextFaults(const std::vector<Element>& elements, const Widget& widget,
                             std::vector<std::string>& out) const {
  const Element& element = *widget.element;
  const auto& text = *element.object->GetComponent<platform::Text>();
  const std::string name = PathOf(*element.object) + " \"" + text.text + "\"";
  // The size on screen counts, not the one set: 20 at a scale of 0.5 is 10 px. The message cuts
  // off the fraction, so 9.8 is reported as 9.
  const float pixels = static_cast<float>(text.fontSize) * layout_.scale();
  if (pixels < kMinTextPixels) {
    out.push_back(name + " is " + std::to_string(static_cast<int>(pixels)) + " px high");
  }
  // Laid out as the renderer does: wrapped to the box, the block centred in it.
  const UiRect& box = element.rect;
  const std::vector<std::string> lines = font_.Wrap(text.text, pixels, box.size().x);
  const float block = font_.LineHeight(pixels) * static_cast<float>(lines.size());
  float widest = 0.0F;
  for (const std::string& line : lines) widest = std::max(widest, font_.Width(line, pixels));
  float left = box.min.x;
  // The block is placed by its widest line: 150 in a box of 200 starts 25 in when centred and 50
  // in when aligned right.
  if (text.alignment == platform::Text::Alignment::Center) left += (box.size().x - widest) * 0.5F;
  if (text.alignment == platform::Text::Alignment::Right) left += box.size().x - widest;
  // A block taller than its box sticks out equally above and below: 120 in a box of 100 starts 10
  // above the top edge.
  const float top = box.min.y + (box.size().y - block) * 0.5F;
  const UiRect drawn{{left, top}, {left + widest, top + block}};
  if (!Inside(drawn, box)) out.push_back(name + " needs " + Describe(drawn) + " but its box is " + Describe(box));
  // The panel it is written on: the nearest drawn ancestor, else the window.
  UiRect ground{{0.0F, 0.0F}, layout_.screenSize()};
  std::string groundName = "the window";
  bool onButton = false;
  // Walks back from the element before the text, down to index 0. The test precedes the decrement,
  // so the unsigned counter does not wrap inside the loop. Taking the first ancestor met as the
  // nearest relies on parents standing before their children in the list.
  for (std::size_t i = widget.order; i-- > 0;) {
    if (IsAncestor(*elements[i].object, *element.object) && VisibleImage(elements[i]) != nullptr) {
      ground = elements[i].rect;
      groundName = PathOf(*elements[i].object);
      onButton = elements[i].object->GetComponent<platform::Button>() != nullptr;
      break;
    }
  }
  if (!Inside(drawn, ground)) {
    out.push_back(name + " " + Describe(drawn) + " leaves " + groundName + " " + Describe(ground));
    return;
  }
  // A label running up to a button's border reads as cut off.
  const float margin = kButtonTextMargin * layout_.scale();
  // Just the left and right edges move in; top and bottom keep the button's own limits.
  const UiRect clear{{ground.min.x + margin, ground.min.y}, {ground.max.x - margin, ground.max.y}};
  if (onButton && !Inside(drawn, clear)) {
    out.push_back(name + " " + Describe(drawn) + " runs into the border of " + groundName + " " + Describe(ground));
  }
}

std::vector<std::string> LayoutAudit::Faults(const std::vector<Overlay>& overlays) const {
  const std::vector<Element> elements = layout_.Collect();
  std::vector<Widget> widgets;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const Kind kind = KindOf(elements[i]);
    // The index refers to the full list, not to the widgets. A shade over the whole window is no
    // widget, yet the cover searches find it between two of these indices. The pointers stay valid
    // because `elements` is const.
    if (kind != Kind::None) widgets.push_back({&elements[i], kind, i});
  }
  std::vector<std::string> faults;
  for (const Widget& widget : widgets) {
    if (widget.kind == Kind::Text) TextFaults(elements, widget, faults);
  }
  for (std::size_t a = 0; a < widgets.size(); ++a) {
    // Starting after `a` visits each pair once, with the later-drawn widget as `above`.
    for (std::size_t b = a + 1; b < widgets.size(); ++b) {
      const Widget& below = widgets[a];
      const Widget& above = widgets[b];
      const platform::GameObject& low = *below.element->object;
      const platform::GameObject& high = *above.element->object;
      // A child over its own ancestor is normal nesting. Text that leaves its panel is caught by
      // TextFaults instead.
      if (IsAncestor(low, high) || !Overlap(below.element->rect, above.element->rect)) continue;
      // A button's label is the button: it is judged once, as the button.
      if (InButton(low) || InButton(high)) continue;
      if (PartsOfOnePicture(below, above)) continue;
      // Layers of one bar (a fill over its back) share their rectangle.
      if (below.kind == Kind::Box && above.kind == Kind::Box && SameRect(below.element->rect, above.element->rect)) continue;
      if (SitsOn(above, below)) continue;
      const UiRect area = Intersection(below.element->rect, above.element->rect);
      if (HiddenBetween(elements, below, above, area)) continue;
      faults.push_back(PathOf(high) + " " + Describe(above.element->rect) + " covers " + PathOf(low) + " " +
                       Describe(below.element->rect));
    }
  }
  for (const Overlay& overlay : overlays) {
    for (const Widget& widget : widgets) {
      if (InButton(*widget.element->object) || !Overlap(widget.element->rect, overlay.rect)) continue;
      const UiRect area = Intersection(widget.element->rect, overlay.rect);
      bool hidden = false;
      // An overlay counts as drawn over everything, so the search for a cover runs to the end of
      // the list. A widget already hidden by a panel there is not reported.
      for (std::size_t i = widget.order + 1; i < elements.size() && !hidden; ++i) {
        hidden = !IsAncestor(*widget.element->object, *elements[i].object) && Hides(elements[i], area);
      }
      if (!hidden) {
        faults.push_back(overlay.name + " " + Describe(overlay.rect) + " covers " + PathOf(*widget.element->object) +
                         " " + Describe(widget.element->rect));
      }
    }
  }
  return faults;
}

}  // namespace testsupport
