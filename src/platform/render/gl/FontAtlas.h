#pragma once
// The UI's font: the Latin-1 glyphs of one TrueType file baked by stb_truetype
// into a single-channel atlas. It also lays text out: wrapping to a width and
// measuring lines at any pixel size (glyphs scale from the baked size).
// CPU only; the renderer uploads the pixels.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

class FontAtlas {
 public:
  // The glyphs are packed into a kWidth-wide square; the atlas keeps only the rows they
  // reach, rounded up to kRowStep so its smaller levels halve evenly.
  static constexpr int kWidth = 1024;
  static constexpr int kRowStep = 64;
  static constexpr float kBakedPixels = 64.0F;
  // The UI font shipped in the game's data folder, with its licence beside it.
  static constexpr const char* kFontFile = "fonts/DejaVuSans.ttf";

  // One glyph quad at a pen position, in pixels (y down) and atlas coordinates.
  struct Quad {
    glm::vec2 min, max;
    glm::vec2 uvMin, uvMax;
  };

  // Bakes the font; false (with a log line) when the file is missing or unreadable.
  bool Load(const std::filesystem::path& fontFile);
  bool loaded() const { return !glyphs_.empty(); }

  // Atlas pixels: kWidth x height() coverage, row by row.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  int height() const { return height_; }
  // Hands the pixels over (to the GPU's copy) and keeps only the glyph table.
  std::vector<std::uint8_t> TakePixels() { return std::move(pixels_); }

  // Layout at `pixelSize`: line height, width of a line, lines wrapped to `maxWidth`.
  float LineHeight(float pixelSize) const;
  float Ascent(float pixelSize) const;
  float Width(std::string_view text, float pixelSize) const;
  std::vector<std::string> Wrap(std::string_view text, float pixelSize, float maxWidth) const;
  // The glyph at the pen (x, baseline), advancing the pen.
  bool Glyph(char32_t codepoint, float pixelSize, glm::vec2& pen, Quad& quad) const;

  // UTF-8 to code points; malformed bytes read as '?'.
  static std::u32string Decode(std::string_view text);

 private:
  struct Baked {
    std::uint16_t x0, y0, x1, y1;
    float xoff, yoff, xadvance, xoff2, yoff2;
  };
  const Baked* Find(char32_t codepoint) const;

  std::vector<std::uint8_t> pixels_;
  int height_ = 0;
  std::vector<Baked> glyphs_;  // code points 32..255
  float ascent_ = 0.0F;
  float lineGap_ = 0.0F;
};

}  // namespace platform
