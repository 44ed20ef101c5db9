/*
 * Draws the world first, possibly at a reduced size, then opens one UI pass at full window size in
 * which later calls paint over earlier ones. Draw asks for the ads up front, because a full-screen
 * ad takes away the camera and with it the world and the reticle. The overlay helpers paint
 * through ui_ and belong between its Begin and End. Init has to run before the first frame; the
 * statistics and world size are reset by each Draw and describe that frame alone.
 */
#include "platform/render/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/ads/AdDisplay.h"
#include "platform/core/Debug.h"
#include "platform/render/gl/SpriteArt.h"
#include "platform/ui/AdOverlayLayout.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiLayout.h"

namespace platform {
namespace {

// The minimap shows this many metres from its centre to its edge.
constexpr float kMinimapRange = 60.0F;
// In pixels at layout scale 1, like the other overlay sizes that are multiplied by scale.
constexpr float kDamageRingRadius = 110.0F;
// The touch controls: see-through, so the world shows behind the thumbs, and brighter while held.
constexpr glm::vec4 kTouchIdle{1.0F, 1.0F, 1.0F, 0.28F};
constexpr glm::vec4 kTouchHeld{1.0F, 0.85F, 0.4F, 0.5F};
constexpr glm::vec4 kTouchLabel{1.0F, 1.0F, 1.0F, 0.85F};

UiRect Around(glm::vec2 centre, float radius) { return {centre - radius, centre + radius}; }

}  // namespace

bool GlRenderer::Init(const std::filesystem::path& fontFile) {
  FontAtlas font;
  // The result is not checked: Load logs its own failure, and setup goes on with an unloaded
  // atlas.
  font.Load(fontFile);
  return Init(std::move(font));
}

bool GlRenderer::Init(FontAtlas font) {
  // The UI renderer is set up only if the world renderer succeeded.
  const bool ok = world_.Init() && ui_.Init(std::move(font));
  if (!ok) Debug::LogError("The renderer could not set up its shaders; the window stays blank");
  ReleaseShaderCompiler();
  return ok;
}

// Every shader is built by now; the driver may drop what it keeps for compiling more
// (software GL holds megabytes of its built-in functions for the context's lifetime).
void GlRenderer::ReleaseShaderCompiler() {
  // Desktop GL has this call only from 4.1 or with the ES2 compatibility extension, and a 3.3
  // context may have neither; GL ES always has it.
  if (!epoxy_is_desktop_gl() || epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_ES2_compatibility")) {
    glReleaseShaderCompiler();
  }
}

void GlRenderer::Draw(glm::ivec2 size, const UiPointer* pointer, const HudOverlay& overlay, const AdDisplay* ads) {
  Draw(size, GlWorldRenderer::ViewCamera(), pointer, overlay, ads);
}

void GlRenderer::Draw(glm::ivec2 size, const Camera* viewCamera, const UiPointer* pointer, const HudOverlay& overlay,
                      const AdDisplay* ads) {
  glViewport(0, 0, size.x, size.y);
  stats_ = {};
  const std::optional<ShownAds> shown = ads != nullptr ? std::optional<ShownAds>(ads->Shown()) : std::nullopt;
  // A full-screen ad hides the world; it is not drawn underneath.
  const bool adCoversAll = shown && shown->fullScreen.has_value();
  // Dropping the camera here also suppresses the reticle and leaves worldSize_ at zero.
  const Camera* camera = adCoversAll ? nullptr : viewCamera;
  worldSize_ = {0, 0};
  if (camera != nullptr) {
    DrawWorld(*camera, size);
  } else {
    glClearColor(0.0F, 0.0F, 0.0F, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  const glm::vec2 screen(size);
  const UiLayout layout(screen);
  ui_.Begin(screen);
  // The reticle belongs to the player's own view; a placed camera's view has none.
  if (overlay.reticle && camera != nullptr && overlay.reticle->camera == camera) {
    DrawReticle(*overlay.reticle, screen * 0.5F, layout.scale());
  }
  if (overlay.hitMarker) DrawHitMarker(screen * 0.5F, layout.scale());
  if (overlay.damageFrom) DrawDamageDirection(*overlay.damageFrom, screen * 0.5F, layout.scale());
  if (overlay.minimap) DrawMinimap(*overlay.minimap, overlay.mapDots, HudOverlay::MinimapRect(layout), layout.scale());
  if (overlay.touch) DrawTouchControls(*overlay.touch);
  // Collected once, so the scene's painting and the corner text's search for a free spot work from
  // the same elements.
  const std::vector<UiLayout::Element> elements = layout.Collect();
  ui_.DrawScene(elements, layout, pointer);
  // Built even without ads, from an empty ShownAds, because the corner text check below needs a
  // layout to ask.
  const AdOverlayLayout adLayout(shown ? *shown : ShownAds{}, screen);
  if (shown) ui_.DrawAds(adLayout, layout.scale());
  if (!cornerText_.empty() && !adLayout.fullScreen()) DrawCornerText(layout, elements, adLayout);
  ui_.End();
}

void GlRenderer::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.5F, 1.0F); }

void GlRenderer::DrawWorld(const Camera& camera, glm::ivec2 size) {
  // At scale 0.75 a 1920 x 1080 window gives 1440 x 810; the lower bound of 1 keeps a tiny window
  // from rounding to an empty target.
  const glm::ivec2 scaled = glm::max(glm::ivec2(glm::round(glm::vec2(size) * renderScale_)), glm::ivec2(1));
  // At full size the offscreen target is not touched at all, and if it cannot be bound the world
  // is drawn straight to the window at full size.
  if (scaled == size || !target_.Bind(scaled)) {
    stats_ = world_.Draw(camera, size);
    worldSize_ = size;
    return;
  }
  stats_ = world_.Draw(camera, scaled);
  // The stretched picture must be in the window before the UI pass starts, or it would cover the
  // UI.
  target_.ScaleOnto(size);
  worldSize_ = scaled;
}

// Where it covers neither the screen's controls nor an ad; never over a full-screen ad.
void GlRenderer::DrawCornerText(const UiLayout& layout, const std::vector<UiLayout::Element>& elements,
                                const AdOverlayLayout& ads) {
  const float scale = layout.scale();
  std::vector<UiRect> banners;
  for (const AdOverlayLayout::Banner& banner : ads.banners()) banners.push_back(banner.rect);
  const UiRect plate = layout.FreeSpot({130.0F, 34.0F}, elements, banners);
  ui_.Rect(plate, {0.0F, 0.0F, 0.0F, 0.6F});
  // The text shrinks with the layout but stops at 14 pixels: scale 0.5 would give 11, so 14 is
  // used.
  ui_.Label(plate, cornerText_, std::max(14.0F, 22.0F * scale), {1.0F, 1.0F, 0.6F, 1.0F}, Text::Alignment::Center);
}

void GlRenderer::DrawMinimap(const HudOverlay::Minimap& view, const std::vector<HudOverlay::MapDot>& dots,
                             const UiRect& map, float scale) {
  const float side = map.size().x;
  ui_.Rect(map, {0.05F, 0.12F, 0.05F, 0.55F});
  const glm::vec2 centre = map.center();
  // On a map 240 pixels wide this is 120 / 60 = 2 pixels per metre, so a marker 30 metres ahead
  // lands 60 pixels above the centre.
  const float pixelsPerMetre = side * 0.5F / kMinimapRange;
  const float dot = std::max(3.0F, 6.0F * scale);
  for (const HudOverlay::MapDot& marker : dots) {
    const glm::vec3 offset = marker.position - view.at;
    // The player's forward points up on the map.
    const glm::vec2 p = centre + glm::vec2(glm::dot(offset, view.right), -glm::dot(offset, view.forward)) * pixelsPerMetre;
    // Markers beyond the map are dropped, not pinned to its edge. Only the centre is tested, so a
    // dot may overhang by half its size.
    if (map.Contains(p)) ui_.Rect({p - dot * 0.5F, p + dot * 0.5F}, marker.color);
  }
  ui_.Rect({centre - dot * 0.6F, centre + dot * 0.6F}, {1.0F, 1.0F, 1.0F, 1.0F});
  // The player's nose: with a dot of 6 it spans 9.6 to 3.6 pixels above the centre, meeting the
  // top edge of the square drawn before it.
  ui_.Rect({centre + glm::vec2(-dot * 0.2F, -dot * 1.6F), centre + glm::vec2(dot * 0.2F, -dot * 0.6F)}, {1.0F, 1.0F, 1.0F, 1.0F});
}

void GlRenderer::DrawReticle(const HudOverlay::Reticle& reticle, glm::vec2 centre, float scale) {
  const glm::vec4 color = reticle.onPickUp ? glm::vec4(0.3F, 1.0F, 0.3F, 0.95F) : glm::vec4(1.0F, 1.0F, 1.0F, 0.85F);
  if (!reticle.sprite) {
    ui_.DrawCrosshair(centre, scale, color);
    return;
  }
  // Over a pick-up the sprite grows as well as turning green: 56 pixels across instead of 32 at
  // scale 1.
  const float half = (reticle.onPickUp ? 28.0F : 16.0F) * scale;
  ui_.Picture({centre - half, centre + half}, reticle.sprite, color);
}

void GlRenderer::DrawHitMarker(glm::vec2 centre, float scale) {
  const glm::vec4 red{1.0F, 0.25F, 0.2F, 0.95F};
  const float gap = 10.0F * scale;
  const float size = std::max(3.0F, 5.0F * scale);
  // Four squares on the diagonals leave the centre open; at scale 1 each spans 7.5 to 12.5 pixels
  // from it on both axes.
  for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
    const glm::vec2 at = centre + corner * gap;
    ui_.Rect({at - size * 0.5F, at + size * 0.5F}, red);
  }
}

// A short red arc on a ring around the crosshair, on the side the damage came from.
void GlRenderer::DrawDamageDirection(float angle, glm::vec2 centre, float scale) {
  const glm::vec4 red{0.9F, 0.1F, 0.05F, 0.85F};
  const float radius = kDamageRingRadius * scale;
  const float size = std::max(4.0F, 8.0F * scale);
  // Seven squares span 0.18 radians to either side of the angle. At scale 1 they sit 110 * 0.06 =
  // 6.6 pixels apart and are 8 wide, so they overlap into one arc.
  for (int step = -3; step <= 3; ++step) {
    const float a = angle + static_cast<float>(step) * 0.06F;
    // Angle 0 is straight up, since y grows downwards, and positive angles turn clockwise: a
    // quarter turn lies to the right.
    const glm::vec2 at = centre + glm::vec2(std::sin(a), -std::cos(a)) * radius;
    ui_.Rect({at - size * 0.5F, at + size * 0.5F}, red);
  }
}

void GlRenderer::DrawTouchControls(const HudOverlay::TouchControls& touch) {
  // Made on the first call and kept, so every frame passes the same sprite objects.
  static const auto ring = std::make_shared<const Sprite>(SpriteArt::kTouchRing);
  static const auto disc = std::make_shared<const Sprite>(SpriteArt::kTouchDisc);
  ui_.Picture(Around(touch.stickBase, touch.stickRadius), ring, touch.stickHeld ? kTouchHeld : kTouchIdle);
  // The knob is drawn after the ring, so it stays on top wherever the thumb has moved it.
  ui_.Picture(Around(touch.stickKnob, touch.stickRadius * 0.45F), disc, touch.stickHeld ? kTouchHeld : kTouchIdle);
  for (const HudOverlay::TouchButton& button : touch.buttons) {
    const UiRect area = Around(button.centre, button.radius);
    ui_.Picture(area, disc, button.held ? kTouchHeld : kTouchIdle);
    ui_.Picture(area, ring, kTouchLabel);
    // The label comes last so that the disc does not cover it, and its size follows the button's
    // radius, not the layout scale.
    ui_.Label(area, button.label, button.radius * 0.42F, kTouchLabel, Text::Alignment::Center);
  }
}

}  // namespace platform
