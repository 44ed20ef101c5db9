#include "platform/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/ads/SandboxAdNetwork.h"
#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/kit/CharacterHealth.h"
#include "platform/kit/MinimapMarker.h"
#include "platform/kit/WeaponRack.h"
#include "platform/physics/Collider.h"
#include "platform/kit/PlayerController.h"
#include "platform/ui/AdOverlayLayout.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiLayout.h"

namespace platform {
namespace {

// The minimap: a square at the left under the HUD's top row, this many metres from its centre to its edge.
constexpr float kMinimapRange = 60.0F;
constexpr float kMinimapSide = 180.0F;
constexpr glm::vec2 kMinimapCorner{16.0F, 140.0F};
constexpr float kHitMarkerSeconds = 0.2F;

}  // namespace

bool GlRenderer::Init(const std::filesystem::path& fontFile) {
  const bool ok = world_.Init() && ui_.Init(fontFile);
  if (!ok) Debug::LogError("The renderer could not set up its shaders; the window stays blank");
  return ok;
}

void GlRenderer::Draw(glm::ivec2 size, const UiPointer* pointer, const SandboxAdNetwork* ads) {
  glViewport(0, 0, size.x, size.y);
  stats_ = {};
  // A full-screen ad hides the world; it is not drawn underneath.
  const bool adCoversAll = ads != nullptr && ads->Shown().fullScreen.has_value();
  const Camera* camera = adCoversAll ? nullptr : GlWorldRenderer::ViewCamera();
  if (camera != nullptr) {
    stats_ = world_.Draw(*camera, size);
  } else {
    glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  const glm::vec2 screen(size);
  const UiLayout layout(screen);
  ui_.Begin(screen);
  const auto* player = Object::FindObjectOfType<PlayerController>();
  // The reticle belongs to the player's own view; a placed camera's view has none.
  if (player != nullptr && player->isActiveAndEnabled() && player->crosshairShown() && camera != nullptr &&
      camera == player->camera()) {
    DrawReticle(*player, screen * 0.5F, layout.scale());
  }
  if (player != nullptr && player->isActiveAndEnabled()) {
    DrawHitMarker(*player, screen * 0.5F, layout.scale());
    DrawMinimap(*player, layout.scale());
  }
  ui_.DrawScene(layout.Collect(), layout, pointer);
  if (ads != nullptr) ui_.DrawAds(AdOverlayLayout(ads->Shown(), screen), layout.scale());
  ui_.End();
}

}  // namespace platform

namespace platform {

void GlRenderer::DrawMinimap(const PlayerController& player, float scale) {
  const float side = kMinimapSide * scale;
  const UiRect map{kMinimapCorner * scale, kMinimapCorner * scale + glm::vec2(side)};
  ui_.Rect(map, {0.05F, 0.12F, 0.05F, 0.55F});
  const glm::vec2 centre = map.center();
  const float pixelsPerMetre = side * 0.5F / kMinimapRange;
  const glm::vec3 at = player.transform().position();
  const glm::vec3 forward = player.transform().forward();
  const glm::vec3 right = player.transform().right();
  const float dot = std::max(3.0F, 6.0F * scale);
  Object::VisitLoadedComponents(false, [&](Component& component) {
    auto* marker = dynamic_cast<MinimapMarker*>(&component);
    if (marker == nullptr || !marker->isActiveAndEnabled()) return false;
    const glm::vec3 offset = marker->transform().position() - at;
    // The player's forward points up on the map.
    const glm::vec2 p = centre + glm::vec2(glm::dot(offset, right), -glm::dot(offset, forward)) * pixelsPerMetre;
    if (!map.Contains(p)) return false;
    ui_.Rect({p - dot * 0.5F, p + dot * 0.5F}, marker->color);
    return false;
  });
  ui_.Rect({centre - dot * 0.6F, centre + dot * 0.6F}, {1.0F, 1.0F, 1.0F, 1.0F});
  ui_.Rect({centre + glm::vec2(-dot * 0.2F, -dot * 1.6F), centre + glm::vec2(dot * 0.2F, -dot * 0.6F)}, {1.0F, 1.0F, 1.0F, 1.0F});
}

}  // namespace platform

namespace platform {

void GlRenderer::DrawReticle(const PlayerController& player, glm::vec2 centre, float scale) {
  const std::shared_ptr<const Sprite>& reticle = player.reticle();
  const bool onPickUp = reticle && reticle->name() == PlayerController::kPickUpReticleName;
  const glm::vec4 color = onPickUp ? glm::vec4(0.3F, 1.0F, 0.3F, 0.95F) : glm::vec4(1.0F, 1.0F, 1.0F, 0.85F);
  if (!reticle) {
    ui_.DrawCrosshair(centre, scale, color);
    return;
  }
  const float half = (onPickUp ? 28.0F : 16.0F) * scale;
  ui_.Picture({centre - half, centre + half}, reticle, color);
}

void GlRenderer::DrawHitMarker(const PlayerController& player, glm::vec2 centre, float scale) {
  const WeaponRack* rack = player.weapons();
  if (rack == nullptr) return;
  if (rack->shotsFired() != shotsSeen_) {
    shotsSeen_ = rack->shotsFired();
    const Collider* struck = rack->lastShotHit() ? rack->lastHit().collider : nullptr;
    if (struck != nullptr && struck->gameObject().GetComponentInParent<CharacterHealth>() != nullptr) {
      hitMarkerUntil_ = Time::unscaledTime() + kHitMarkerSeconds;
    }
  }
  if (Time::unscaledTime() > hitMarkerUntil_) return;
  const glm::vec4 red{1.0F, 0.25F, 0.2F, 0.95F};
  const float gap = 10.0F * scale;
  const float size = std::max(3.0F, 5.0F * scale);
  for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
    const glm::vec2 at = centre + corner * gap;
    ui_.Rect({at - size * 0.5F, at + size * 0.5F}, red);
  }
}

}  // namespace platform
