#pragma once
// The desktop picture of one frame: the world from the camera that shows,
// the HUD's crosshair (with a hit marker when a shot strikes a character) and the minimap with the radar markers, every canvas of the loaded scenes, then the sandbox
// ads' overlays on top. It owns the world and UI renderers; the runner keeps
// the window and calls Draw once per frame before presenting.

#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/gl/GlUiRenderer.h"
#include "platform/render/gl/GlWorldRenderer.h"

namespace platform {

class PlayerController;
class SandboxAdNetwork;
class UiPointer;

class GlRenderer {
 public:
  // Shaders, buffers and the font; false (with a log line) when GL could not provide them.
  bool Init(const std::filesystem::path& fontFile);

  // Draws one frame at `size` drawable pixels; `ads` may be null.
  void Draw(glm::ivec2 size, const UiPointer* pointer, const SandboxAdNetwork* ads);
  const GlWorldRenderer::Stats& lastStats() const { return stats_; }

 private:
  void DrawMinimap(const PlayerController& player, float scale);
  void DrawReticle(const PlayerController& player, glm::vec2 centre, float scale);
  void DrawHitMarker(const PlayerController& player, glm::vec2 centre, float scale);

  GlWorldRenderer world_;
  GlUiRenderer ui_;
  GlWorldRenderer::Stats stats_;
  int shotsSeen_ = 0;
  float hitMarkerUntil_ = -1.0F;  // real seconds
};

}  // namespace platform
