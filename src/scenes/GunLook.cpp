/*
 * Derives a list of coloured boxes from a gun's stats once, in the constructor, and then draws
 * that list in two ways. BuildModel turns the boxes into scaled cubes in the world, and
 * BuildSideView flattens them to a z-y picture fitted into a UI panel. Both only read the stored
 * parts, so a change to a part shows up in both.
 */
#include "scenes/GunLook.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "scenes/GameContent.h"
#include "scenes/UiBuilder.h"

namespace scenes {
namespace {

constexpr glm::vec4 kMetal{0.2F, 0.21F, 0.23F, 1.0F};
constexpr glm::vec4 kDarkMetal{0.1F, 0.1F, 0.11F, 1.0F};
constexpr glm::vec4 kWood{0.45F, 0.27F, 0.13F, 1.0F};
constexpr glm::vec4 kPolymer{0.14F, 0.14F, 0.13F, 1.0F};

// Where the looks change with the numbers.
constexpr float kScopeRange = 150.0F;     // at least this range: a scope
constexpr float kStockRange = 80.0F;      // at least this range, or
constexpr float kStockDamage = 60.0F;     // this damage: a stock
constexpr float kShroudFireRate = 6.0F;   // at least this fire rate: a thick, cooled barrel
constexpr float kMostPixelsPerMetre = 320.0F;  // the side view's largest scale (authored pixels)

}  // namespace

GunLook::GunLook(const GunData& gun) {
  // Either stat is enough, so a hard-hitting gun with a short range still gets the long build.
  const bool longGun = gun.range >= kStockRange || gun.damage >= kStockDamage;
  // A range of 100 gives a long gun 0.38 m; the cap of 0.72 is reached near range 221. A handgun's
  // range is below 80, so its barrel stays under 0.196 m, shorter than the 0.2 m minimum of a long
  // gun.
  const float barrelLength = longGun ? std::clamp(0.1F + gun.range * 0.0028F, 0.2F, 0.72F) : 0.1F + gun.range * 0.0012F;
  // Damage 50 gives 0.035 m. The extra for fast guns is added outside the clamp, so the barrel can
  // reach 0.07 m.
  const float bore = std::clamp(0.024F + gun.damage * 0.00022F, 0.026F, 0.05F) +
                     (gun.fireRate >= kShroudFireRate ? 0.02F : 0.0F);
  // 30 rounds give 0.136 m, and from 50 rounds on the depth stays at 0.2 m.
  const float magazineDepth = std::clamp(0.04F + static_cast<float>(gun.magazine) * 0.0032F, 0.05F, 0.2F);
  const float bodyLength = longGun ? 0.24F : 0.16F;
  const glm::vec4 furniture = longGun ? kWood : kPolymer;

  // The receiver is centred at 0, so its faces lie half its length ahead and behind; the other
  // parts are placed from these faces.
  const float front = bodyLength * 0.5F;
  muzzle_ = front + barrelLength;
  parts_.push_back({"Body", {0, 0, 0}, {0.055F, 0.085F, bodyLength}, kMetal});
  parts_.push_back({"Barrel", {0, 0.015F, front + barrelLength * 0.5F}, {bore, bore, barrelLength}, kDarkMetal});
  if (longGun) {
    parts_.push_back({"Grip", {0, -0.085F, -front + 0.035F}, {0.045F, 0.11F, 0.05F}, furniture});
    // The top sits at -0.04, just inside the receiver, whose underside is at -0.0425, so no gap
    // shows.
    parts_.push_back({"Magazine", {0, -0.04F - magazineDepth * 0.5F, front - 0.045F}, {0.04F, magazineDepth, 0.045F}, kDarkMetal});
  } else {
    // A handgun's magazine sits in its grip, which it lengthens.
    const float gripLength = 0.08F + magazineDepth * 0.4F;
    parts_.push_back({"Grip", {0, -0.04F - gripLength * 0.5F, -front + 0.04F}, {0.045F, gripLength, 0.055F}, furniture});
    // Only a thin plate at the grip's lower end, as the rest of the magazine is hidden inside the
    // grip.
    parts_.push_back({"Magazine", {0, -0.04F - gripLength, -front + 0.04F}, {0.04F, 0.012F, 0.05F}, kDarkMetal});
  }
  if (longGun) {
    // Half its 0.22 m length is the 0.11 offset, so its front face meets the receiver's back.
    parts_.push_back({"Stock", {0, -0.03F, -front - 0.11F}, {0.05F, 0.075F, 0.22F}, furniture});
    parts_.push_back({"Foregrip", {0, -0.02F, front + barrelLength * 0.3F}, {0.05F, 0.045F, barrelLength * 0.45F}, furniture});
  }
  if (gun.range >= kScopeRange) {
    parts_.push_back({"Scope", {0, 0.085F, 0.02F}, {0.045F, 0.045F, 0.26F}, kDarkMetal});
    parts_.push_back({"ScopeMount", {0, 0.05F, 0.02F}, {0.02F, 0.03F, 0.08F}, kMetal});
  } else {
    parts_.push_back({"RearSight", {0, 0.055F, -front + 0.02F}, {0.03F, 0.025F, 0.02F}, kDarkMetal});
    // Rests on top of the barrel, so its height follows the bore.
    parts_.push_back({"FrontSight", {0, 0.015F + bore * 0.5F + 0.012F, muzzle_ - 0.02F}, {0.01F, 0.025F, 0.015F}, kDarkMetal});
  }
}

void GunLook::BuildModel(platform::GameObject& parent) const {
  // A cube of side 1, so a part's size in metres serves directly as its scale.
  const auto box = platform::Mesh::Box(glm::vec3(1.0F));
  for (const Part& part : parts_) {
    platform::GameObject& object = *platform::GameObject::Create(part.name, &parent);
    object.transform().SetLocalPosition(part.centre);
    object.transform().SetLocalScale(part.size);
    auto& renderer = object.AddComponent<platform::MeshRenderer>();
    renderer.mesh = box;
    renderer.color = part.color;
  }
}

void GunLook::BuildSideView(platform::GameObject& panel, float panelWidth, float panelHeight) const {
  // The parts' extent seen from the side: z across, y up.
  glm::vec2 low{1e9F};
  // The limits start inside out, so the first part replaces both. Receiver and barrel are always
  // present, which keeps the extent above zero for the division below.
  glm::vec2 high{-1e9F};
  for (const Part& part : parts_) {
    const glm::vec2 centre{part.centre.z, part.centre.y};
    const glm::vec2 half = glm::vec2(part.size.z, part.size.y) * 0.5F;
    low = glm::min(low, centre - half);
    high = glm::max(high, centre + half);
  }
  const glm::vec2 extent = high - low;
  // Short guns stay smaller than long ones, as they are.
  const float pixelsPerMetre = std::min({panelWidth / extent.x, panelHeight / extent.y, kMostPixelsPerMetre});
  const glm::vec2 middle = (low + high) * 0.5F;
  for (const Part& part : parts_) {
    // Measured from the middle of the extent, because the receiver's centre is usually not the
    // middle of the whole gun.
    const glm::vec2 at = (glm::vec2(part.centre.z, part.centre.y) - middle) * pixelsPerMetre;
    const glm::vec2 size = glm::vec2(part.size.z, part.size.y) * pixelsPerMetre;
    // Lighter than in the world and edged, so the dark metal reads on a dark box.
    const glm::vec4 color{glm::min(glm::vec3(part.color) * 1.4F + 0.1F, glm::vec3(1.0F)), 1.0F};
    auto& image = UiBuilder::Panel(panel, part.name, UiBuilder::At({0.5F, 0.5F}, at, size), color);
    image.outline = {std::min(size.x, size.y) * 0.25F, 1.0F, {1.0F, 1.0F, 1.0F, 0.3F}};
    image.raycastTarget = false;
  }
}

}  // namespace scenes
