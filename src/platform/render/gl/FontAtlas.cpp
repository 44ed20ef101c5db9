/*
 * Bakes one font into a coverage atlas, then measures, wraps and places text from the resulting
 * glyph table. Load has to succeed first: it fills the pixels, the table and the vertical metrics
 * at the baked size, and the layout methods scale those numbers linearly to the size asked for.
 * Width and Glyph both look glyphs up through Find, so measuring and drawing agree on advances and
 * on the substitute glyph.
 */
#include "platform/render/gl/FontAtlas.h"

#include <algorithm>

#include <stb_rect_pack.h>
#include <stb_truetype.h>


#include "platform/core/Debug.h"
#include "platform/files/DataFiles.h"

namespace platform {
namespace {

constexpr int kFirst = 32;
constexpr int kCount = 224;  // through U+00FF

// Far above any UI font; a larger file is not one.
constexpr std::size_t kMaxFontBytes = 32 * 1024 * 1024;

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
  const DataFiles::Contents contents = DataFiles::Read(path, kMaxFontBytes);
  return {contents.bytes.begin(), contents.bytes.end()};
}

}  // namespace

bool FontAtlas::Load(const std::filesystem::path& fontFile) {
  const std::vector<unsigned char> font = ReadFile(fontFile);
  stbtt_fontinfo info;
  if (font.empty() || stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)) == 0) {
    Debug::LogError("The UI font " + fontFile.string() + " is missing or unreadable; texts are not drawn");
    return false;
  }
  // Sized as the full square, because the rows actually used are known only after packing.
  pixels_.assign(static_cast<std::size_t>(kWidth) * kWidth, 0);
  std::vector<stbtt_packedchar> packed(kCount);
  stbtt_pack_context context;
  // Four pixels of padding separate neighbouring glyphs, so filtered sampling at a glyph's edge
  // meets empty texels.
  stbtt_PackBegin(&context, pixels_.data(), kWidth, kWidth, kWidth, 4, nullptr);
  const int ok = stbtt_PackFontRange(&context, font.data(), 0, kBakedPixels, kFirst, kCount, packed.data());
  stbtt_PackEnd(&context);
  if (ok == 0) {
    Debug::LogError("The UI font " + fontFile.string() + " did not fit its atlas; texts are not drawn");
    pixels_.clear();
    return false;
  }
  glyphs_.clear();
  int lowest = 0;
  for (const stbtt_packedchar& c : packed) {
    glyphs_.push_back({c.x0, c.y0, c.x1, c.y1, c.xoff, c.yoff, c.xadvance, c.xoff2, c.yoff2});
    lowest = std::max(lowest, static_cast<int>(c.y1));
  }
  // The rows under the last glyph stay empty: the texture need not hold them.
  height_ = std::min(kWidth, (lowest + kRowStep) / kRowStep * kRowStep);
  // Pixels are stored row by row at a fixed width, so cutting the tail drops only the bottom rows.
  // A lowest row of 500 gives 564 / 64 * 64 = 512 rows kept.
  pixels_.resize(static_cast<std::size_t>(kWidth) * height_);
  pixels_.shrink_to_fit();
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakedPixels);
  ascent_ = static_cast<float>(ascent) * scale;
  // The font's descent is negative below the baseline, so subtracting it adds to the line height.
  lineGap_ = static_cast<float>(ascent - descent + lineGap) * scale;
  return true;
}

float FontAtlas::LineHeight(float pixelSize) const { return lineGap_ * pixelSize / kBakedPixels; }

float FontAtlas::Ascent(float pixelSize) const { return ascent_ * pixelSize / kBakedPixels; }

const FontAtlas::Baked* FontAtlas::Find(char32_t codepoint) const {
  if (glyphs_.empty()) return nullptr;
  // Anything outside 32..255 takes the glyph of '?', at index 63 - 32 = 31, so a loaded font
  // yields a glyph for every code point.
  if (codepoint < kFirst || codepoint >= static_cast<char32_t>(kFirst + kCount)) codepoint = U'?';
  return &glyphs_[codepoint - kFirst];
}

bool FontAtlas::Glyph(char32_t codepoint, float pixelSize, glm::vec2& pen, Quad& quad) const {
  const Baked* glyph = Find(codepoint);
  if (glyph == nullptr) return false;
  const float k = pixelSize / kBakedPixels;
  // Divides by the cropped height, not the square's, since the texture holds only those rows;
  // height_ stays valid after TakePixels.
  const glm::vec2 atlas{static_cast<float>(kWidth), static_cast<float>(height_)};
  quad.min = {pen.x + glyph->xoff * k, pen.y + glyph->yoff * k};
  quad.max = {pen.x + glyph->xoff2 * k, pen.y + glyph->yoff2 * k};
  quad.uvMin = glm::vec2(glyph->x0, glyph->y0) / atlas;
  quad.uvMax = glm::vec2(glyph->x1, glyph->y1) / atlas;
  pen.x += glyph->xadvance * k;
  return true;
}

float FontAtlas::Width(std::string_view text, float pixelSize) const {
  float width = 0.0F;
  for (char32_t c : Decode(text)) {
    if (const Baked* glyph = Find(c)) width += glyph->xadvance * pixelSize / kBakedPixels;
  }
  return width;
}

// Fills lines greedily, word by word. Each newline-separated paragraph gives at least one line, so
// empty text returns one empty string and a trailing newline adds an empty last line.
std::vector<std::string> FontAtlas::Wrap(std::string_view text, float pixelSize, float maxWidth) const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view paragraph = text.substr(start, end - start);
    std::string line;
    std::size_t at = 0;
    while (at < paragraph.size()) {
      const std::size_t space = std::min(paragraph.find(' ', at), paragraph.size());
      const std::string_view word = paragraph.substr(at, space - at);
      const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      // The check is skipped for an empty line, so a single word wider than maxWidth stays whole
      // on its own line instead of being split.
      if (!line.empty() && Width(candidate, pixelSize) > maxWidth) {
        lines.push_back(line);
        line = std::string(word);
      } else {
        line = candidate;
      }
      at = space + 1;
    }
    lines.push_back(line);
    // After the last paragraph end equals text.size(), so this step carries start past it and ends
    // the loop.
    start = end + 1;
  }
  return lines;
}

std::u32string FontAtlas::Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t code = lead;
    if (lead >= 0xF0) {
      extra = 3;
      code = lead & 0x07U;
    } else if (lead >= 0xE0) {
      extra = 2;
      code = lead & 0x0FU;
    } else if (lead >= 0xC0) {
      extra = 1;
      code = lead & 0x1FU;
    } else if (lead >= 0x80) {
      extra = -1;
    }
    // A stray continuation byte, or a sequence cut off by the end of the text, costs one '?' and
    // one byte; this check also keeps the loop below within the text.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(U'?');
      ++i;
      continue;
    }
    bool good = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0U) != 0x80U) good = false;
      // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9, an e with an
      // acute accent.
      code = (code << 6U) | (next & 0x3FU);
    }
    out.push_back(good ? code : U'?');
    // After a bad sequence only the lead byte is skipped, so a valid character right behind it is
    // still read.
    i += good ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

}  // namespace platform
