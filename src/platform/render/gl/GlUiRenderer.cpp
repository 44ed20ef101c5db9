#include "platform/render/gl/GlUiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/ui/AdOverlayLayout.h"
#include "platform/ui/Button.h"
#include "platform/render/gl/SpriteArt.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiPointer.h"

namespace platform {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = uv;
  vColor = color;
  gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kSolidFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

constexpr const char* kTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D atlas;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, vColor.a * texture(atlas, vUv).r); }
)";

constexpr const char* kPictureFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D picture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(picture, vUv); }
)";

// The smaller levels of a square one-channel picture, averaged on the CPU: software GL
// builds them with a draw per level, which costs more start-up time than the whole atlas.
void UploadWithMipmaps(std::vector<std::uint8_t> pixels, int side) {
  for (int level = 0;; ++level) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    if (side == 1) return;
    const int half = side / 2;
    std::vector<std::uint8_t> smaller(static_cast<std::size_t>(half) * half);
    for (int y = 0; y < half; ++y) {
      const std::uint8_t* top = pixels.data() + static_cast<std::size_t>(2 * y) * side;
      const std::uint8_t* bottom = top + side;
      for (int x = 0; x < half; ++x) {
        const int sum = top[2 * x] + top[2 * x + 1] + bottom[2 * x] + bottom[2 * x + 1];
        smaller[static_cast<std::size_t>(y) * half + x] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
    pixels = std::move(smaller);
    side = half;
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

// Buttons answer the pointer: brighter under it, darker while held, grey when they ignore clicks.
glm::vec4 ButtonTint(const Button& button, const UiPointer* pointer) {
  if (!button.IsInteractable()) return {0.6F, 0.6F, 0.6F, 0.7F};
  if (pointer != nullptr && pointer->pressed() == &button) return {0.75F, 0.75F, 0.75F, 1.0F};
  if (pointer != nullptr && pointer->hovered() == &button) return {1.15F, 1.15F, 1.15F, 1.0F};
  return glm::vec4(1.0F);
}

}  // namespace

GlUiRenderer::~GlUiRenderer() {
  if (texture_ != 0) glDeleteTextures(1, &texture_);
  for (const auto& [sprite, entry] : spriteTextures_) glDeleteTextures(1, &entry.texture);
  for (const auto& [name, texture] : artTextures_) {
    if (texture != 0) glDeleteTextures(1, &texture);
  }
  if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

bool GlUiRenderer::Init(const std::filesystem::path& fontFile) {
  if (!solidShader_.Build("ui", kVertex, kSolidFragment) || !textShader_.Build("ui text", kVertex, kTextFragment) ||
      !pictureShader_.Build("ui picture", kVertex, kPictureFragment)) {
    return false;
  }
  // Without the font, rectangles still draw (they never sample the atlas).
  font_.Load(fontFile);
  std::vector<std::uint8_t> pixels = font_.TakePixels();
  if (pixels.empty()) pixels.assign(static_cast<std::size_t>(FontAtlas::kSize) * FontAtlas::kSize, 0);
  texture_ = NewTexture(GL_LINEAR_MIPMAP_LINEAR);
  UploadWithMipmaps(std::move(pixels), FontAtlas::kSize);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);
  return true;
}

void GlUiRenderer::Begin(glm::vec2 screenSize) {
  screen_ = screenSize;
  pendingRects_.clear();
  pendingText_.clear();
  pendingTextAreas_.clear();
  vertices_.clear();
  runs_.clear();
}

void GlUiRenderer::Quad(std::vector<Vertex>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                        const glm::vec4& color) {
  if (color.a <= 0.0F || max.x <= min.x || max.y <= min.y) return;
  const Vertex a{min.x, min.y, uvMin.x, uvMin.y, color.r, color.g, color.b, color.a};
  const Vertex b{max.x, min.y, uvMax.x, uvMin.y, color.r, color.g, color.b, color.a};
  const Vertex c{max.x, max.y, uvMax.x, uvMax.y, color.r, color.g, color.b, color.a};
  const Vertex d{min.x, max.y, uvMin.x, uvMax.y, color.r, color.g, color.b, color.a};
  out.insert(out.end(), {a, b, c, a, c, d});
}

void GlUiRenderer::Rect(const UiRect& rect, const glm::vec4& color) {
  if (color.a <= 0.0F) return;
  // A rectangle over waiting text must be drawn after it.
  const bool coversText = std::any_of(pendingTextAreas_.begin(), pendingTextAreas_.end(),
                                      [&rect](const UiRect& area) { return area.Overlaps(rect); });
  if (coversText) Flush();
  Quad(pendingRects_, rect.min, rect.max, glm::vec2(0.0F), glm::vec2(0.0F), color);
}

void GlUiRenderer::Picture(const UiRect& rect, const std::shared_ptr<const Sprite>& sprite, const glm::vec4& color,
                           float fill) {
  const unsigned texture = sprite ? TextureFor(sprite) : 0;
  fill = std::clamp(fill, 0.0F, 1.0F);
  UiRect shown = rect;
  shown.max.x = rect.min.x + rect.size().x * fill;
  if (texture == 0) {
    Rect(shown, color);
    return;
  }
  if (color.a <= 0.0F) return;
  // Pictures are few: each is a run of its own, after everything before it.
  Flush();
  std::vector<Vertex> quad;
  Quad(quad, shown.min, shown.max, glm::vec2(0.0F), glm::vec2(fill, 1.0F), color);
  if (quad.empty()) return;
  runs_.push_back({Shading::Picture, texture, vertices_.size(), quad.size()});
  vertices_.insert(vertices_.end(), quad.begin(), quad.end());
}

unsigned GlUiRenderer::TextureFor(const std::shared_ptr<const Sprite>& sprite) {
  const std::vector<std::uint8_t>& rgba = sprite->rgba();
  const bool whole = sprite->width() > 0 && sprite->height() > 0 &&
                     rgba.size() == static_cast<std::size_t>(sprite->width()) * static_cast<std::size_t>(sprite->height()) * 4;
  if (whole) {
    SpriteTexture& entry = spriteTextures_[sprite.get()];
    if (entry.texture != 0 && entry.sprite.lock() == sprite) return entry.texture;
    if (entry.texture != 0) glDeleteTextures(1, &entry.texture);
    entry = {sprite, MakeTexture(sprite->width(), sprite->height(), rgba.data())};
    return entry.texture;
  }
  auto known = artTextures_.find(sprite->name());
  if (known != artTextures_.end()) return known->second;
  const DecodedImage art = SpriteArt::Draw(sprite->name());
  const unsigned texture = art.rgba.empty() ? 0 : MakeTexture(art.width, art.height, art.rgba.data());
  artTextures_.emplace(sprite->name(), texture);
  return texture;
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

void GlUiRenderer::Flush() {
  for (const auto& [pending, shading] : {std::pair{&pendingRects_, Shading::Solid}, std::pair{&pendingText_, Shading::Text}}) {
    if (pending->empty()) continue;
    runs_.push_back({shading, shading == Shading::Text ? texture_ : 0U, vertices_.size(), pending->size()});
    vertices_.insert(vertices_.end(), pending->begin(), pending->end());
    pending->clear();
  }
  pendingTextAreas_.clear();
}

void GlUiRenderer::Label(const UiRect& rect, std::string_view text, float pixelSize, const glm::vec4& color,
                         Text::Alignment alignment) {
  if (!font_.loaded() || text.empty() || pixelSize <= 0.0F || color.a <= 0.0F) return;
  const std::vector<std::string> lines = font_.Wrap(text, pixelSize, rect.size().x);
  const float lineHeight = font_.LineHeight(pixelSize);
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  float top = rect.min.y + (rect.size().y - blockHeight) * 0.5F;
  for (const std::string& line : lines) {
    const float width = font_.Width(line, pixelSize);
    float x = rect.min.x;
    if (alignment == Text::Alignment::Center) x += (rect.size().x - width) * 0.5F;
    if (alignment == Text::Alignment::Right) x += rect.size().x - width;
    glm::vec2 pen{std::round(x), std::round(top + font_.Ascent(pixelSize))};
    FontAtlas::Quad quad{};
    UiRect area{glm::vec2(1e9F), glm::vec2(-1e9F)};
    for (char32_t c : FontAtlas::Decode(line)) {
      if (!font_.Glyph(c, pixelSize, pen, quad)) continue;
      Quad(pendingText_, quad.min, quad.max, quad.uvMin, quad.uvMax, color);
      area = {glm::min(area.min, quad.min), glm::max(area.max, quad.max)};
    }
    if (area.max.x > area.min.x) pendingTextAreas_.push_back(area);
    top += lineHeight;
  }
}

void GlUiRenderer::End() {
  Flush();
  ForgetUnusedSprites();
  if (vertices_.empty() || !solidShader_.valid() || !textShader_.valid()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // One upload for the frame: refilling the buffer between draws would make software GL finish them first.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  DrawRuns();
  glBindVertexArray(0);
}

void GlUiRenderer::DrawRuns() {
  const GlShader* current = nullptr;
  unsigned bound = 0;
  for (const Run& run : runs_) {
    const GlShader* shader = run.shading == Shading::Text      ? &textShader_
                             : run.shading == Shading::Picture ? &pictureShader_
                                                               : &solidShader_;
    if (shader != current) {
      current = shader;
      shader->Use();
      glUniform2f(shader->Uniform("screen"), screen_.x, screen_.y);
    }
    if (run.texture != 0 && run.texture != bound) {
      bound = run.texture;
      glBindTexture(GL_TEXTURE_2D, bound);
    }
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
  }
}

void GlUiRenderer::DrawScene(const std::vector<UiLayout::Element>& elements, const UiLayout& layout,
                             const UiPointer* pointer) {
  for (const UiLayout::Element& element : elements) DrawElement(element, layout, pointer);
}

void GlUiRenderer::DrawElement(const UiLayout::Element& element, const UiLayout& layout, const UiPointer* pointer) {
  const GameObject& object = *element.object;
  if (const auto* image = object.GetComponent<Image>(); image != nullptr && image->enabled()) {
    glm::vec4 color = image->color;
    if (const auto* button = object.GetComponent<Button>(); button != nullptr && button->enabled()) {
      const glm::vec4 tint = ButtonTint(*button, pointer);
      color = glm::vec4(glm::min(glm::vec3(color) * glm::vec3(tint), glm::vec3(1.0F)), color.a * tint.a);
    }
    color.a *= element.alpha;
    Picture(element.rect, image->sprite, color, image->type == Image::Type::Filled ? image->fillAmount() : 1.0F);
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
    Rect(banner.rect, kAdBorder);
    Rect({banner.rect.min + border, banner.rect.max - border}, kAdBackground);
    Label(banner.rect, banner.label, 22.0F * scale, kAdText, Text::Alignment::Center);
  }
  if (!ads.fullScreen()) return;
  const AdOverlayLayout::FullScreen& full = *ads.fullScreen();
  Rect(full.rect, {0.08F, 0.1F, 0.16F, 1.0F});
  const glm::vec2 centre = full.rect.center();
  const UiRect card{centre - glm::vec2(420.0F, 200.0F) * scale, centre + glm::vec2(420.0F, 200.0F) * scale};
  Rect(card, kAdBorder);
  Rect({card.min + border * 2.0F, card.max - border * 2.0F}, kAdBackground);
  Label(card, full.label, 48.0F * scale, kAdText, Text::Alignment::Center);
  Rect(full.close, {0.85F, 0.2F, 0.2F, 1.0F});
  Label(full.close, "X", 40.0F * scale, glm::vec4(1.0F), Text::Alignment::Center);
}

void GlUiRenderer::DrawCrosshair(glm::vec2 centre, float scale, const glm::vec4& color) {
  const float arm = 12.0F * scale;
  const float thick = std::max(2.0F, 2.0F * scale);
  Rect({centre - glm::vec2(arm, thick * 0.5F), centre + glm::vec2(arm, thick * 0.5F)}, color);
  Rect({centre - glm::vec2(thick * 0.5F, arm), centre + glm::vec2(thick * 0.5F, arm)}, color);
}

}  // namespace platform
