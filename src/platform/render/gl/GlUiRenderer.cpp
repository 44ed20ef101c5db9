#include "platform/render/gl/GlUiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/AdOverlayLayout.h"
#include "platform/ui/Button.h"
#include "platform/render/gl/SpriteArt.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiPointer.h"

namespace platform {
namespace {

// The UI is flat on the screen: its varyings need no perspective correction, which software GL
// would otherwise work out for every pixel. GL ES 3.0 has no such qualifier.
constexpr const char* kLinear = R"(
#ifdef GL_ES
#define LINEAR
#else
#define LINEAR noperspective
#endif
)";

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 shape;
layout(location = 4) in vec3 outline;
layout(location = 5) in vec4 borderColor;
uniform vec2 screen;
LINEAR out vec2 vUv;
LINEAR out vec4 vColor;
LINEAR out vec4 vShape;
LINEAR out vec3 vOutline;
LINEAR out vec4 vBorder;
void main() {
  vUv = uv;
  vColor = color;
  vShape = shape;
  vOutline = outline;
  vBorder = borderColor;
  gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
)";

// outline: corner radius, border width, then what to sample (0 nothing, 1 the font's coverage, 2 the picture).
// The rectangle's rounded corners and border, shared by both fragment shaders.
constexpr const char* kShape = R"(
LINEAR in vec4 vColor;
LINEAR in vec4 vShape;
LINEAR in vec3 vOutline;
LINEAR in vec4 vBorder;
out vec4 fragColor;
vec4 Shaped(vec4 color) {
  float radius = vOutline.x;
  float border = vOutline.y;
  if (radius > 0.0 || border > 0.0) {
    vec2 q = abs(vShape.xy) - vShape.zw + radius;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float core = border > 0.0 ? clamp(0.5 - outside - border, 0.0, 1.0) : 1.0;
    color = mix(vBorder, color, core);
    color.a *= clamp(0.5 - outside, 0.0, 1.0);
  }
  return color;
}
)";

// A rectangle's middle, the most of the UI's pixels: its colour as it is.
constexpr const char* kFlatFragment = R"(
LINEAR in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The band of a rectangle its rounded corners and border reach.
constexpr const char* kShapedMain = R"(
void main() { fragColor = Shaped(vColor); }
)";

// Text reads only the font's coverage; it has no corners or border.
constexpr const char* kTextFragment = R"(
LINEAR in vec2 vUv;
LINEAR in vec4 vColor;
out vec4 fragColor;
uniform highp sampler2D font;
void main() { fragColor = vec4(vColor.rgb, vColor.a * texture(font, vUv).r); }
)";

constexpr const char* kPictureMain = R"(
LINEAR in vec2 vUv;
uniform highp sampler2D picture;
void main() { fragColor = Shaped(vColor * texture(picture, vUv)); }
)";

// The game's own pictures share one texture of square cells, each picture with a border of
// its own edge pixels around it, so smooth filtering at its edge never reads a neighbour.
constexpr std::size_t kQuadVertices = 6;  // two triangles

constexpr int kArtColumns = 8;
constexpr int kArtCell = SpriteArt::kSide + 2;
constexpr int kArtSide = kArtColumns * kArtCell;

// The picture with its edge pixels repeated once around it.
std::vector<std::uint8_t> WithEdge(const DecodedImage& art) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(kArtCell) * kArtCell * 4);
  for (int y = 0; y < kArtCell; ++y) {
    const int fromY = std::clamp(y - 1, 0, art.height - 1);
    for (int x = 0; x < kArtCell; ++x) {
      const int fromX = std::clamp(x - 1, 0, art.width - 1);
      const std::size_t from = (static_cast<std::size_t>(fromY) * art.width + fromX) * 4;
      std::copy_n(art.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                  out.begin() + static_cast<std::ptrdiff_t>((static_cast<std::size_t>(y) * kArtCell + x) * 4));
    }
  }
  return out;
}

// The smaller levels of a one-channel picture, averaged on the CPU: software GL builds them
// with a draw per level, which costs more start-up time than the whole atlas.
void UploadWithMipmaps(std::vector<std::uint8_t> pixels, int width, int height) {
  for (int level = 0;; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    if (width == 1 && height == 1) return;
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    // A side already one texel long is not halved: its texel counts twice.
    const std::size_t right = width > 1 ? 1 : 0;
    const std::size_t below = height > 1 ? static_cast<std::size_t>(width) : 0;
    std::vector<std::uint8_t> smaller(static_cast<std::size_t>(halfWidth) * halfHeight);
    for (int y = 0; y < halfHeight; ++y) {
      const std::uint8_t* top = pixels.data() + static_cast<std::size_t>(height > 1 ? 2 * y : y) * width;
      for (int x = 0; x < halfWidth; ++x) {
        const std::uint8_t* at = top + (width > 1 ? 2 * x : x);
        const int sum = at[0] + at[right] + at[below] + at[below + right];
        smaller[static_cast<std::size_t>(y) * halfWidth + x] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
    pixels = std::move(smaller);
    width = halfWidth;
    height = halfHeight;
  }
}

// A new texture, bound, with smooth filtering and clamped edges; its pixels come next.
unsigned NewTexture(GLint minFilter) {
  unsigned texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

unsigned MakeTexture(int width, int height, const std::uint8_t* rgba) {
  const unsigned texture = NewTexture(GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return texture;
}

const glm::vec4 kAdBackground{0.93F, 0.93F, 0.96F, 1.0F};
const glm::vec4 kAdBorder{0.2F, 0.45F, 0.85F, 1.0F};
const glm::vec4 kAdText{0.1F, 0.1F, 0.2F, 1.0F};

}  // namespace

GlUiRenderer::~GlUiRenderer() {
  if (fontTexture_ != 0) glDeleteTextures(1, &fontTexture_);
  if (artTexture_ != 0) glDeleteTextures(1, &artTexture_);
  for (const unsigned texture : retiredArtTextures_) glDeleteTextures(1, &texture);
  for (const auto& [sprite, entry] : spriteTextures_) glDeleteTextures(1, &entry.texture);
  if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

bool GlUiRenderer::Init(const std::filesystem::path& fontFile) {
  FontAtlas font;
  font.Load(fontFile);
  return Init(std::move(font));
}

bool GlUiRenderer::Init(FontAtlas font) {
  // One vertex shader for all four: the linker drops what a fragment shader does not read.
  const std::string vertex = std::string(kLinear) + kVertex;
  const std::string flat = std::string(kLinear) + kFlatFragment;
  const std::string shaped = std::string(kLinear) + kShape + kShapedMain;
  const std::string text = std::string(kLinear) + kTextFragment;
  const std::string picture = std::string(kLinear) + kShape + kPictureMain;
  if (!flatShader_.Build("ui flat", vertex.c_str(), flat.c_str()) ||
      !shapedShader_.Build("ui shaped", vertex.c_str(), shaped.c_str()) ||
      !textShader_.Build("ui text", vertex.c_str(), text.c_str()) ||
      !pictureShader_.Build("ui picture", vertex.c_str(), picture.c_str())) {
    return false;
  }
  // Without the font, rectangles still draw (they never sample the atlas).
  font_ = std::move(font);
  const int fontHeight = std::max(font_.height(), 1);
  std::vector<std::uint8_t> pixels = font_.TakePixels();
  if (pixels.empty()) pixels.assign(FontAtlas::kWidth, 0);
  fontTexture_ = NewTexture(GL_LINEAR_MIPMAP_LINEAR);
  UploadWithMipmaps(std::move(pixels), FontAtlas::kWidth, fontHeight);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  const auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
  };
  attribute(0, 2, offsetof(Vertex, x));
  attribute(1, 2, offsetof(Vertex, u));
  attribute(2, 4, offsetof(Vertex, r));
  attribute(3, 4, offsetof(Vertex, localX));
  attribute(4, 3, offsetof(Vertex, radius));
  attribute(5, 4, offsetof(Vertex, borderR));
  glBindVertexArray(0);
  textShader_.Use();
  glUniform1i(textShader_.Uniform("font"), 0);
  pictureShader_.Use();
  glUniform1i(pictureShader_.Uniform("picture"), 0);
  return true;
}

void GlUiRenderer::Begin(glm::vec2 screenSize) {
  for (const unsigned texture : retiredArtTextures_) glDeleteTextures(1, &texture);
  retiredArtTextures_.clear();
  screen_ = screenSize;
  runs_.clear();
  batcher_.Clear();
  placed_.clear();
  clearColor_.reset();
  labelLines_.NextFrame();
}

void GlUiRenderer::Quad(const UiRect& shown, const UiRect& whole, glm::vec2 uvMin, glm::vec2 uvMax,
                        const glm::vec4& color, Shading shading, const Image::Outline& outline, unsigned picture) {
  if (color.a <= 0.0F && outline.borderColor.a <= 0.0F) return;
  if (shading == Shading::Solid) {
    SolidQuad(shown, whole, color, outline);
    return;
  }
  Emit(shading == Shading::Text ? Pass::Text : Pass::Picture, shown, whole, uvMin, uvMax, color, shading, outline, picture);
}

// Where neither the rounded corners nor the border reach, a rectangle is its flat colour. Only its
// corners and the thin strips along its sides that the border and the smoothed edge cover are
// shaped pixel by pixel: a rounded panel's straight sides are flat a border's width in.
void GlUiRenderer::SolidQuad(const UiRect& shown, const UiRect& whole, const glm::vec4& color,
                             const Image::Outline& outline) {
  const glm::vec2 half = whole.size() * 0.5F;
  const float radius = std::max(std::min({outline.cornerRadius, half.x, half.y}), 0.0F);
  const float border = std::max(outline.borderWidth, 0.0F);
  if (radius <= 0.0F && border <= 0.0F) {
    Emit(Pass::Flat, shown, whole, {}, {}, color, Shading::Solid, outline, 0);
    return;
  }
  // A pixel this far inside an edge is past the border and its smoothed edge; one this far inside
  // two edges at once is past the corner's curve as well.
  const float edge = border + 1.0F;
  const float corner = std::max(radius, edge);
  const glm::vec2 in0 = whole.min + edge;      // the side strips' inner edges
  const glm::vec2 in1 = whole.max - edge;
  const glm::vec2 corner0 = whole.min + corner;  // the corners' inner edges
  const glm::vec2 corner1 = whole.max - corner;
  if (corner1.x <= corner0.x || corner1.y <= corner0.y) {
    Emit(Pass::Shaped, shown, whole, {}, {}, color, Shading::Solid, outline, 0);
    return;
  }
  const auto part = [&](Pass pass, glm::vec2 min, glm::vec2 max) {
    Emit(pass, {glm::max(shown.min, min), glm::min(shown.max, max)}, whole, {}, {}, color, Shading::Solid, outline, 0);
  };
  if (color.a > 0.0F) {
    part(Pass::Flat, {in0.x, corner0.y}, {in1.x, corner1.y});
    part(Pass::Flat, {corner0.x, in0.y}, {corner1.x, corner0.y});
    part(Pass::Flat, {corner0.x, corner1.y}, {corner1.x, in1.y});
  }
  part(Pass::Shaped, whole.min, corner0);
  part(Pass::Shaped, {corner1.x, whole.min.y}, {whole.max.x, corner0.y});
  part(Pass::Shaped, {whole.min.x, corner1.y}, {corner0.x, whole.max.y});
  part(Pass::Shaped, corner1, whole.max);
  part(Pass::Shaped, {corner0.x, whole.min.y}, {corner1.x, in0.y});
  part(Pass::Shaped, {corner0.x, in1.y}, {corner1.x, whole.max.y});
  part(Pass::Shaped, {whole.min.x, corner0.y}, {in0.x, corner1.y});
  part(Pass::Shaped, {in1.x, corner0.y}, {whole.max.x, corner1.y});
}

// `shown` is the part of `whole` drawn; the outline is worked out from `whole`.
void GlUiRenderer::Emit(Pass pass, const UiRect& shown, const UiRect& whole, glm::vec2 uvMin, glm::vec2 uvMax,
                        const glm::vec4& color, Shading shading, const Image::Outline& outline, unsigned picture) {
  if (shown.max.x <= shown.min.x || shown.max.y <= shown.min.y) return;
  // An opaque flat quad covers what is under it: no blending, so nothing under it is read.
  if (pass == Pass::Flat && color.a >= 1.0F) pass = Pass::Opaque;
  // One over the whole screen hides all before it: a clear does the same without a shader.
  if (pass == Pass::Opaque && shown.min.x <= 0.0F && shown.min.y <= 0.0F && shown.max.x >= screen_.x &&
      shown.max.y >= screen_.y) {
    runs_.clear();
    batcher_.Clear();
    placed_.clear();
    clearColor_ = color;
    return;
  }
  if (pass == Pass::Opaque) HideUnder(shown);
  const std::size_t run = batcher_.Place({static_cast<int>(pass), picture}, shown);
  if (run == runs_.size()) runs_.emplace_back();
  placed_.push_back({run, runs_[run].hidden.size(), shown});
  runs_[run].hidden.push_back(false);
  const glm::vec2 centre = whole.center();
  const glm::vec2 half = whole.size() * 0.5F;
  const float radius = std::min({outline.cornerRadius, half.x, half.y});
  const auto corner = [&](float x, float y, float u, float v) {
    return Vertex{x, y, u, v, color.r, color.g, color.b, color.a, x - centre.x, y - centre.y, half.x, half.y,
                  std::max(radius, 0.0F), std::max(outline.borderWidth, 0.0F), static_cast<float>(shading),
                  outline.borderColor.r, outline.borderColor.g, outline.borderColor.b, outline.borderColor.a};
  };
  const Vertex a = corner(shown.min.x, shown.min.y, uvMin.x, uvMin.y);
  const Vertex b = corner(shown.max.x, shown.min.y, uvMax.x, uvMin.y);
  const Vertex c = corner(shown.max.x, shown.max.y, uvMax.x, uvMax.y);
  const Vertex d = corner(shown.min.x, shown.max.y, uvMin.x, uvMax.y);
  runs_[run].vertices.insert(runs_[run].vertices.end(), {a, b, c, a, c, d});
}

// An opaque quad paints over every pixel it covers without reading it: what was drawn
// wholly inside it before need not be drawn at all.
void GlUiRenderer::HideUnder(const UiRect& opaque) {
  for (const Placed& quad : placed_) {
    if (quad.area.min.x >= opaque.min.x && quad.area.min.y >= opaque.min.y && quad.area.max.x <= opaque.max.x &&
        quad.area.max.y <= opaque.max.y) {
      runs_[quad.run].hidden[quad.index] = true;
    }
  }
}

void GlUiRenderer::Rect(const UiRect& rect, const glm::vec4& color, const Image::Outline& outline) {
  Quad(rect, rect, glm::vec2(0.0F), glm::vec2(0.0F), color, Shading::Solid, outline);
}

void GlUiRenderer::Picture(const UiRect& rect, const std::shared_ptr<const Sprite>& sprite, const glm::vec4& color,
                           float fill, const Image::Outline& outline) {
  fill = std::clamp(fill, 0.0F, 1.0F);
  UiRect shown = rect;
  shown.max.x = rect.min.x + rect.size().x * fill;
  const Picked picked = sprite ? TextureFor(sprite) : Picked{};
  if (picked.texture == 0) {
    Quad(shown, rect, glm::vec2(0.0F), glm::vec2(0.0F), color, Shading::Solid, outline);
    return;
  }
  const glm::vec2 uvMax{picked.uvMin.x + (picked.uvMax.x - picked.uvMin.x) * fill, picked.uvMax.y};
  Quad(shown, rect, picked.uvMin, uvMax, color, Shading::Picture, outline, picked.texture);
}

GlUiRenderer::Picked GlUiRenderer::TextureFor(const std::shared_ptr<const Sprite>& sprite) {
  const std::vector<std::uint8_t>& rgba = sprite->rgba();
  const bool whole = sprite->width() > 0 && sprite->height() > 0 &&
                     rgba.size() == static_cast<std::size_t>(sprite->width()) * static_cast<std::size_t>(sprite->height()) * 4;
  if (whole) {
    SpriteTexture& entry = spriteTextures_[sprite.get()];
    if (entry.texture == 0 || entry.sprite.lock() != sprite) {
      if (entry.texture != 0) glDeleteTextures(1, &entry.texture);
      entry = {sprite, MakeTexture(sprite->width(), sprite->height(), rgba.data())};
    }
    return {entry.texture, glm::vec2(0.0F), glm::vec2(1.0F)};
  }
  const ArtCell& cell = ArtFor(sprite->name());
  if (!cell.drawn) return {};
  const glm::vec2 at{cell.index % kArtColumns * kArtCell + 1, cell.index / kArtColumns * kArtCell + 1};
  const glm::vec2 texel = 1.0F / glm::vec2(kArtSide, artRows_ * kArtCell);
  return {artTexture_, at * texel, (at + static_cast<float>(SpriteArt::kSide)) * texel};
}

// The art of that name in its atlas cell, drawn there the first time it is asked for.
const GlUiRenderer::ArtCell& GlUiRenderer::ArtFor(const std::string& name) {
  auto known = artCells_.find(name);
  if (known != artCells_.end()) return known->second;
  ArtCell& cell = artCells_[name];
  const int index = static_cast<int>(artNames_.size());
  if (index >= kArtColumns * kArtColumns) return cell;
  const DecodedImage art = SpriteArt::Draw(name);
  if (art.rgba.empty() || art.width != SpriteArt::kSide || art.height != SpriteArt::kSide) return cell;
  if (index / kArtColumns >= artRows_) GrowArt(std::min(kArtColumns, std::max(1, 2 * artRows_)));
  artNames_.push_back(name);
  PutArt(index, art);
  cell = {true, index};
  return cell;
}

// The atlas holds as many rows of cells as the art drawn so far needs: a taller one takes
// the cells drawn before, and the outgrown one lives to the frame's end for the quads that read it.
void GlUiRenderer::GrowArt(int rows) {
  if (artTexture_ != 0) retiredArtTextures_.push_back(artTexture_);
  artRows_ = rows;
  const std::vector<std::uint8_t> clear(static_cast<std::size_t>(kArtSide) * rows * kArtCell * 4, 0);
  artTexture_ = MakeTexture(kArtSide, rows * kArtCell, clear.data());
  for (std::size_t i = 0; i < artNames_.size(); ++i) PutArt(static_cast<int>(i), SpriteArt::Draw(artNames_[i]));
}

void GlUiRenderer::PutArt(int index, const DecodedImage& art) {
  glBindTexture(GL_TEXTURE_2D, artTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, index % kArtColumns * kArtCell, index / kArtColumns * kArtCell, kArtCell, kArtCell,
                  GL_RGBA, GL_UNSIGNED_BYTE, WithEdge(art).data());
}

void GlUiRenderer::ForgetUnusedSprites() {
  for (auto it = spriteTextures_.begin(); it != spriteTextures_.end();) {
    if (it->second.sprite.expired()) {
      glDeleteTextures(1, &it->second.texture);
      it = spriteTextures_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlUiRenderer::Label(const UiRect& rect, std::string_view text, float pixelSize, const glm::vec4& color,
                         Text::Alignment alignment) {
  if (!font_.loaded() || text.empty() || pixelSize <= 0.0F || color.a <= 0.0F) return;
  const std::vector<LabelLines::Line>& lines = labelLines_.For(font_, text, pixelSize, rect.size().x);
  const float lineHeight = font_.LineHeight(pixelSize);
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  float top = rect.min.y + (rect.size().y - blockHeight) * 0.5F;
  for (const LabelLines::Line& line : lines) {
    const float width = line.width;
    float x = rect.min.x;
    if (alignment == Text::Alignment::Center) x += (rect.size().x - width) * 0.5F;
    if (alignment == Text::Alignment::Right) x += rect.size().x - width;
    glm::vec2 pen{std::round(x), std::round(top + font_.Ascent(pixelSize))};
    FontAtlas::Quad quad{};
    for (char32_t c : FontAtlas::Decode(line.text)) {
      if (!font_.Glyph(c, pixelSize, pen, quad)) continue;
      const UiRect glyph{quad.min, quad.max};
      Quad(glyph, glyph, quad.uvMin, quad.uvMax, color, Shading::Text, {});
    }
    top += lineHeight;
  }
}

const GlShader& GlUiRenderer::ShaderFor(Pass pass) const {
  switch (pass) {
    case Pass::Opaque:
    case Pass::Flat: return flatShader_;
    case Pass::Shaped: return shapedShader_;
    case Pass::Text: return textShader_;
    case Pass::Picture: break;
  }
  return pictureShader_;
}

void GlUiRenderer::End() {
  ForgetUnusedSprites();
  vertices_.clear();
  std::vector<std::size_t> drawn(runs_.size());  // each run's vertices left once hidden quads are dropped
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    const Run& run = runs_[i];
    for (std::size_t quad = 0; quad < run.hidden.size(); ++quad) {
      if (run.hidden[quad]) continue;
      const auto first = run.vertices.begin() + static_cast<std::ptrdiff_t>(quad * kQuadVertices);
      vertices_.insert(vertices_.end(), first, first + kQuadVertices);
      drawn[i] += kQuadVertices;
    }
  }
  if (clearColor_) {
    glClearColor(clearColor_->r, clearColor_->g, clearColor_->b, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (vertices_.empty() || !pictureShader_.valid()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (screen_ != uploadedScreen_) {
    for (const GlShader* shader : {&flatShader_, &shapedShader_, &textShader_, &pictureShader_}) {
      shader->Use();
      glUniform2f(shader->Uniform("screen"), screen_.x, screen_.y);
    }
    uploadedScreen_ = screen_;
  }
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // One upload for the frame: refilling the buffer between draws would make software GL finish them first.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  const GlShader* inUse = nullptr;
  unsigned bound = 0;
  std::optional<bool> blending;
  std::size_t first = 0;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    const std::size_t count = drawn[i];
    if (count == 0) continue;
    const Pass pass = static_cast<Pass>(batcher_.kind(i).shader);
    const GlShader& shader = ShaderFor(pass);
    if (blending != (pass != Pass::Opaque)) {
      blending = pass != Pass::Opaque;
      if (*blending) {
        glEnable(GL_BLEND);
      } else {
        glDisable(GL_BLEND);
      }
    }
    if (&shader != inUse) {
      shader.Use();
      inUse = &shader;
    }
    const unsigned texture = pass == Pass::Text ? fontTexture_ : batcher_.kind(i).texture;
    if (texture != 0 && texture != bound) {
      glBindTexture(GL_TEXTURE_2D, texture);
      bound = texture;
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    first += count;
  }
  glBindVertexArray(0);
}

void GlUiRenderer::DrawScene(const std::vector<UiLayout::Element>& elements, const UiLayout& layout,
                             const UiPointer* pointer) {
  // What the pointer is over now: a dialog opened since it last moved takes the highlight.
  const Button* hovered = pointer != nullptr ? pointer->HoveredIn(elements) : nullptr;
  for (const UiLayout::Element& element : elements) DrawElement(element, layout, pointer, hovered);
}

void GlUiRenderer::DrawElement(const UiLayout::Element& element, const UiLayout& layout, const UiPointer* pointer,
                               const Button* hovered) {
  const GameObject& object = *element.object;
  if (const auto* image = object.GetComponent<Image>(); image != nullptr && image->enabled()) {
    glm::vec4 color = image->color;
    if (const auto* button = object.GetComponent<Button>(); button != nullptr && button->enabled()) {
      const Button::State state = pointer != nullptr ? pointer->StateOf(*button, hovered)
                                  : button->IsInteractable() ? Button::State::Normal
                                                             : Button::State::Disabled;
      const glm::vec4& tint = button->tints.For(state);
      color = glm::vec4(glm::min(glm::vec3(color) * glm::vec3(tint), glm::vec3(1.0F)), color.a * tint.a);
    }
    color.a *= element.alpha;
    Image::Outline outline = image->outline;
    outline.cornerRadius *= layout.scale();
    // A border stays at least a pixel wide at any window size.
    if (outline.borderWidth > 0.0F) outline.borderWidth = std::max(1.0F, outline.borderWidth * layout.scale());
    outline.borderColor.a *= element.alpha;
    Picture(element.rect, image->sprite, color, image->type == Image::Type::Filled ? image->fillAmount() : 1.0F, outline);
  }
  if (const auto* text = object.GetComponent<Text>(); text != nullptr && text->enabled()) {
    glm::vec4 color = text->color;
    color.a *= element.alpha;
    Label(element.rect, text->text, static_cast<float>(text->fontSize) * layout.scale(), color, text->alignment);
  }
}
void GlUiRenderer::DrawAds(const AdOverlayLayout& ads, float scale) {
  const float border = std::max(2.0F, 2.0F * scale);
  for (const AdOverlayLayout::Banner& banner : ads.banners()) {
    Bordered(banner.rect, border, kAdBorder, kAdBackground);
    Label(banner.rect, banner.label, 22.0F * scale, kAdText, Text::Alignment::Center);
  }
  if (!ads.fullScreen()) return;
  const AdOverlayLayout::FullScreen& full = *ads.fullScreen();
  Rect(full.rect, {0.08F, 0.1F, 0.16F, 1.0F});
  const glm::vec2 centre = full.rect.center();
  const UiRect card{centre - glm::vec2(420.0F, 200.0F) * scale, centre + glm::vec2(420.0F, 200.0F) * scale};
  Bordered(card, border * 2.0F, kAdBorder, kAdBackground);
  Label(card, full.label, 48.0F * scale, kAdText, Text::Alignment::Center);
  Rect(full.close, {0.85F, 0.2F, 0.2F, 1.0F});
  Label(full.close, "X", 40.0F * scale, glm::vec4(1.0F), Text::Alignment::Center);
}

// The border as four strips around the middle rather than under it: each pixel is painted once, and
// as the middle is opaque the picture is the same.
void GlUiRenderer::Bordered(const UiRect& rect, float border, const glm::vec4& edge, const glm::vec4& middle) {
  const UiRect inner{rect.min + border, rect.max - border};
  Rect({rect.min, {rect.max.x, inner.min.y}}, edge);
  Rect({{rect.min.x, inner.max.y}, rect.max}, edge);
  Rect({{rect.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, edge);
  Rect({{inner.max.x, inner.min.y}, {rect.max.x, inner.max.y}}, edge);
  Rect(inner, middle);
}

void GlUiRenderer::DrawCrosshair(glm::vec2 centre, float scale, const glm::vec4& color) {
  const float arm = 12.0F * scale;
  const float thick = std::max(2.0F, 2.0F * scale);
  Rect({centre - glm::vec2(arm, thick * 0.5F), centre + glm::vec2(arm, thick * 0.5F)}, color);
  Rect({centre - glm::vec2(thick * 0.5F, arm), centre + glm::vec2(thick * 0.5F, arm)}, color);
}

}  // namespace platform
