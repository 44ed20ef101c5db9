#pragma once
// Reads the UI as the renderer would lay it out on one window size and names
// what a player would find wrong with it: two controls or readouts on top of
// each other, text that does not fit its box or leaves the panel it sits on,
// text too small to read. Something drawn over others on an opaque panel that
// takes the clicks (a dialog, a popup) hides what is beneath and is no fault.

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/UiLayout.h"

namespace platform {
class FontAtlas;
}

namespace testsupport {

class LayoutAudit {
 public:
  // The smallest text a player reads without effort, in window pixels.
  static constexpr float kMinTextPixels = 14.0F;
  // How far a button's label stays from the button's sides, in authored pixels.
  static constexpr float kButtonTextMargin = 10.0F;

  // An area drawn over the canvases by something else (a banner ad, the minimap).
  struct Overlay {
    std::string name;
    platform::UiRect rect;
  };

  explicit LayoutAudit(glm::vec2 screen);

  // The game's own UI font, baked once: text is measured as the renderer draws it.
  static const platform::FontAtlas& Font();

  // Every fault of the loaded canvases with `overlays` drawn over them.
  std::vector<std::string> Faults(const std::vector<Overlay>& overlays = {}) const;

  // The object's path from its root, for messages.
  static std::string PathOf(const platform::GameObject& object);

 private:
  enum class Kind { None, Button, Text, Box };
  struct Widget {
    const platform::UiLayout::Element* element;
    Kind kind;
    std::size_t order;
  };

  Kind KindOf(const platform::UiLayout::Element& element) const;
  bool Hides(const platform::UiLayout::Element& cover, const platform::UiRect& area) const;
  bool HiddenBetween(const std::vector<platform::UiLayout::Element>& elements, const Widget& below,
                     const Widget& above, const platform::UiRect& area) const;
  static bool PartsOfOnePicture(const Widget& a, const Widget& b);
  static bool SitsOn(const Widget& above, const Widget& panel);
  void TextFaults(const std::vector<platform::UiLayout::Element>& elements, const Widget& text,
                  std::vector<std::string>& out) const;

  const platform::FontAtlas& font_;
  platform::UiLayout layout_;
};

}  // namespace testsupport
