#pragma once
// The lines a label's text wraps to at a size and width, with each line's
// width, kept from one frame to the next: the HUD's texts seldom change, and
// wrapping measures the text word by word. What a frame did not ask for is
// forgotten at the next, so changing texts (a clock) do not pile up.

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace platform {

class FontAtlas;

class LabelLines {
 public:
  struct Line {
    std::string text;
    float width = 0.0F;
  };

  // The same as wrapping `text` with `font` now.
  const std::vector<Line>& For(const FontAtlas& font, std::string_view text, float pixelSize, float maxWidth);
  // A frame begins: what was not asked for since the last one goes.
  void NextFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::vector<Line> lines;
    bool asked = true;
  };
  using Key = std::tuple<float, float, std::string>;
  using KeyView = std::tuple<float, float, std::string_view>;
  // Finds a key from a view of its text, without copying the text.
  struct KeyLess {
    using is_transparent = void;
    static KeyView View(const Key& key) { return {std::get<0>(key), std::get<1>(key), std::get<2>(key)}; }
    static KeyView View(const KeyView& key) { return key; }
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const { return View(a) < View(b); }
  };
  std::map<Key, Entry, KeyLess> entries_;
};

}  // namespace platform
