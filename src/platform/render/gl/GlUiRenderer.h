#pragma once
// Draws the UI over the world: every element of a UiLayout (images with their
// colour, sprite, fill and outline, texts from the font atlas, buttons tinted by
// their state), the sandbox ads' overlays and the crosshair, in order. Each
// pixel gets only the shader work it needs: a rectangle's middle is one flat
// colour, only its corners and the strips its border and smoothed edge cover
// are shaped, text reads only the font and pictures their texture, opaque flat
// quads are not blended, and what lies wholly under one is not drawn; one over
// the whole screen is a clear. The game's own pictures
// share one atlas, and quads are batched as far as painting in order allows,
// so a frame is a few draw calls. Needs a current GL context.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/FontAtlas.h"
#include "platform/render/gl/LabelLines.h"
#include "platform/render/UiBatcher.h"
#include "platform/render/gl/GlShader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace platform {

class AdOverlayLayout;
class Button;
struct DecodedImage;
class Sprite;
class UiPointer;

class GlUiRenderer {
 public:
  GlUiRenderer() = default;
  ~GlUiRenderer();
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;

  // Shader, buffers and the font atlas; false when the shader did not build.
  bool Init(const std::filesystem::path& fontFile);
  // The same with a font already baked (or not loaded: texts are then not drawn).
  bool Init(FontAtlas font);

  // One frame of UI: Begin, any number of draws, End. Outlines are in window pixels here.
  void Begin(glm::vec2 screenSize);
  void Rect(const UiRect& rect, const glm::vec4& color, const Image::Outline& outline = {});
  // A sprite over `rect`, tinted by `color`, its left `fill` (0..1) shown; a plain rectangle
  // when the sprite has neither pixels nor art of its name.
  void Picture(const UiRect& rect, const std::shared_ptr<const Sprite>& sprite, const glm::vec4& color, float fill = 1.0F,
               const Image::Outline& outline = {});
  void Label(const UiRect& rect, std::string_view text, float pixelSize, const glm::vec4& color,
             Text::Alignment alignment);
  void End();

  // What the game shows.
  void DrawScene(const std::vector<UiLayout::Element>& elements, const UiLayout& layout, const UiPointer* pointer);
  void DrawAds(const AdOverlayLayout& ads, float scale);
  void DrawCrosshair(glm::vec2 centre, float scale, const glm::vec4& color);

 private:
  // What the fragment shader does with a vertex's triangle.
  enum class Shading { Solid = 0, Text = 1, Picture = 2 };
  // The shader a quad is drawn with, cheapest first.
  enum class Pass { Opaque = 0, Flat = 1, Shaped = 2, Text = 3, Picture = 4 };
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float localX, localY, halfWidth, halfHeight;  // from the rectangle's centre, for the outline
    float radius, border, shading;
    float borderR, borderG, borderB, borderA;
  };
  // Quads drawn in one call: one shader, one picture texture bound.
  struct Run {
    std::vector<Vertex> vertices;
    std::vector<bool> hidden;  // per quad: wholly under an opaque quad drawn later
  };
  // Where each quad of the frame went, in the order drawn.
  struct Placed {
    std::size_t run = 0;
    std::size_t index = 0;  // the quad's place in its run
    UiRect area;
  };
  struct SpriteTexture {
    std::weak_ptr<const Sprite> sprite;
    unsigned texture = 0;
  };
  struct ArtCell {
    bool drawn = false;
    int index = 0;  // row by row in the atlas
  };
  struct Picked {
    unsigned texture = 0;
    glm::vec2 uvMin{0.0F};
    glm::vec2 uvMax{1.0F};
  };
  void Quad(const UiRect& shown, const UiRect& whole, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color,
            Shading shading, const Image::Outline& outline, unsigned picture = 0);
  void SolidQuad(const UiRect& shown, const UiRect& whole, const glm::vec4& color, const Image::Outline& outline);
  void Emit(Pass pass, const UiRect& shown, const UiRect& whole, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color,
            Shading shading, const Image::Outline& outline, unsigned picture);
  void HideUnder(const UiRect& opaque);
  const GlShader& ShaderFor(Pass pass) const;
  void Bordered(const UiRect& rect, float border, const glm::vec4& edge, const glm::vec4& middle);
  Picked TextureFor(const std::shared_ptr<const Sprite>& sprite);
  const ArtCell& ArtFor(const std::string& name);
  void GrowArt(int rows);
  void PutArt(int index, const DecodedImage& art);
  void ForgetUnusedSprites();
  void DrawElement(const UiLayout::Element& element, const UiLayout& layout, const UiPointer* pointer,
                   const Button* hovered);

  FontAtlas font_;
  LabelLines labelLines_;
  GlShader flatShader_;
  GlShader shapedShader_;
  GlShader textShader_;
  GlShader pictureShader_;
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  unsigned fontTexture_ = 0;
  unsigned artTexture_ = 0;
  int artRows_ = 0;
  std::vector<unsigned> retiredArtTextures_;  // outgrown this frame; its earlier quads still read them
  glm::vec2 screen_{1.0F};
  glm::vec2 uploadedScreen_{0.0F};  // the screen size the shaders were last given
  std::vector<Vertex> vertices_;  // the frame's runs one after another, as uploaded
  std::vector<Run> runs_;
  std::vector<Placed> placed_;
  std::optional<glm::vec4> clearColor_;  // an opaque quad over the whole screen, drawn as a clear
  UiBatcher batcher_;
  std::unordered_map<const Sprite*, SpriteTexture> spriteTextures_;  // sprites made from pixels
  std::map<std::string, ArtCell, std::less<>> artCells_;             // the game's art by name
  std::vector<std::string> artNames_;                                 // the drawn cells' names in atlas order
};

}  // namespace platform
