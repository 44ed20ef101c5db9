#pragma once
// Draws the UI over the world: every element of a UiLayout (images with their
// colour, sprite and fill, texts from the font atlas, buttons tinted when hovered,
// pressed or not interactable, canvas-group alpha), the sandbox ads' overlays
// and the crosshair, in order. Plain rectangles, text and pictures are drawn
// by their own shaders, so only what shows a texture samples one; a text waits for the
// rectangles after it until one of them would cover it, so a frame takes a
// few draw calls, not one per element. Needs a current GL context.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/FontAtlas.h"
#include "platform/render/gl/GlShader.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace platform {

class AdOverlayLayout;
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

  // One frame of UI: Begin, any number of draws, End.
  void Begin(glm::vec2 screenSize);
  void Rect(const UiRect& rect, const glm::vec4& color);
  // A sprite over `rect`, tinted by `color`, its left `fill` (0..1) shown; a plain rectangle
  // when the sprite has neither pixels nor art of its name.
  void Picture(const UiRect& rect, const std::shared_ptr<const Sprite>& sprite, const glm::vec4& color, float fill = 1.0F);
  void Label(const UiRect& rect, std::string_view text, float pixelSize, const glm::vec4& color,
             Text::Alignment alignment);
  void End();

  // What the game shows.
  void DrawScene(const std::vector<UiLayout::Element>& elements, const UiLayout& layout, const UiPointer* pointer);
  void DrawAds(const AdOverlayLayout& ads, float scale);
  void DrawCrosshair(glm::vec2 centre, float scale, const glm::vec4& color);

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
  };
  // A stretch of the frame's vertices drawn by one shader.
  enum class Shading { Solid, Text, Picture };
  struct Run {
    Shading shading = Shading::Solid;
    unsigned texture = 0;
    std::size_t first = 0;
    std::size_t count = 0;
  };
  struct SpriteTexture {
    std::weak_ptr<const Sprite> sprite;
    unsigned texture = 0;
  };
  static void Quad(std::vector<Vertex>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                   const glm::vec4& color);
  void Flush();
  unsigned TextureFor(const std::shared_ptr<const Sprite>& sprite);
  void ForgetUnusedSprites();
  void DrawRuns();
  void DrawElement(const UiLayout::Element& element, const UiLayout& layout, const UiPointer* pointer);

  FontAtlas font_;
  GlShader solidShader_;
  GlShader textShader_;
  GlShader pictureShader_;
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  unsigned texture_ = 0;
  glm::vec2 screen_{1.0F};
  std::vector<Vertex> pendingRects_;
  std::vector<Vertex> pendingText_;
  std::vector<UiRect> pendingTextAreas_;
  std::vector<Vertex> vertices_;  // the frame's, run after run
  std::vector<Run> runs_;
  std::unordered_map<const Sprite*, SpriteTexture> spriteTextures_;  // sprites made from pixels
  std::map<std::string, unsigned, std::less<>> artTextures_;          // the game's art by name; 0: none

};

}  // namespace platform
