#pragma once
// The desktop picture of one frame: the world from the camera that shows,
// the HUD's overlay (crosshair, hit marker, damage direction, the minimap with
// its dots, the touch controls) as the kit and the runner filled it, every
// canvas of the loaded scenes, then what the ad network shows on top. It owns the world and UI renderers; the runner keeps
// the window and calls Draw once per frame before presenting.

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/HudOverlay.h"
#include "platform/render/gl/GlUiRenderer.h"
#include "platform/render/gl/GlWorldRenderer.h"
#include "platform/render/gl/GlWorldTarget.h"

namespace platform {

class AdDisplay;
class AdOverlayLayout;
class Camera;
class UiPointer;

class GlRenderer {
 public:
  // Shaders, buffers and the font; false (with a log line) when GL could not provide them.
  bool Init(const std::filesystem::path& fontFile);
  // The same with a font already baked (see FontBake).
  bool Init(FontAtlas font);

  // Draws one frame at `size` drawable pixels; `ads` may be null.
  void Draw(glm::ivec2 size, const UiPointer* pointer, const HudOverlay& overlay, const AdDisplay* ads);
  // The same from a camera the caller already chose (GlWorldRenderer::ViewCamera); null draws no world.
  void Draw(glm::ivec2 size, const Camera* viewCamera, const UiPointer* pointer, const HudOverlay& overlay,
            const AdDisplay* ads);
  const GlWorldRenderer::Stats& lastStats() const { return stats_; }

  // The world's share of the window's pixels on each side (0.5 .. 1); the UI is always drawn at full size.
  void SetRenderScale(float scale);
  // The size the world was last drawn at; zero when no world showed.
  glm::ivec2 lastWorldSize() const { return worldSize_; }
  // A small readout in the window's top left corner over everything; empty shows none.
  void SetCornerText(std::string text) { cornerText_ = std::move(text); }

 private:
  static void ReleaseShaderCompiler();
  void DrawMinimap(const HudOverlay::Minimap& view, const std::vector<HudOverlay::MapDot>& dots, const UiRect& map,
                   float scale);
  void DrawReticle(const HudOverlay::Reticle& reticle, glm::vec2 centre, float scale);
  void DrawHitMarker(glm::vec2 centre, float scale);
  void DrawDamageDirection(float angle, glm::vec2 centre, float scale);
  void DrawTouchControls(const HudOverlay::TouchControls& touch);
  void DrawWorld(const Camera& camera, glm::ivec2 size);
  void DrawCornerText(const UiLayout& layout, const std::vector<UiLayout::Element>& elements,
                      const AdOverlayLayout& ads);

  GlWorldRenderer world_;
  GlUiRenderer ui_;
  GlWorldRenderer::Stats stats_;
  GlWorldTarget target_;
  float renderScale_ = 1.0F;
  glm::ivec2 worldSize_{0};
  std::string cornerText_;
};

}  // namespace platform
