/*
 * Paints small pictures from yes-or-no shape functions. Draw picks a shape by name, the built-in
 * ones first and then those stored by Add, and Paint samples it over the pixel grid into the alpha
 * channel, leaving the colour white.
 */
#include "platform/render/gl/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/kit/PlayerController.h"

namespace platform {
namespace {

using Shape = SpriteArt::Shape;

// The left and top edges belong to the box, the right and bottom ones do not, so boxes that touch
// do not overlap.
bool InBox(float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; }

bool InCircle(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; }

// Four samples per pixel, so edges come out smooth.
DecodedImage Paint(const Shape& shape, float opacity = 1.0F) {
  constexpr int kSide = SpriteArt::kSide;
  DecodedImage image{kSide, kSide, std::vector<std::uint8_t>(static_cast<std::size_t>(kSide) * kSide * 4, 255)};
  for (int py = 0; py < kSide; ++py) {
    for (int px = 0; px < kSide; ++px) {
      int hits = 0;
      for (const float oy : {0.25F, 0.75F}) {
        for (const float ox : {0.25F, 0.75F}) hits += shape((static_cast<float>(px) + ox) / kSide, (static_cast<float>(py) + oy) / kSide) ? 1 : 0;
      }
      // Alpha is the share of samples hit, in whole steps: 0, 63, 127, 191 or 255. Two hits at
      // opacity 0.5 give 127 × 0.5, cut to 63. An opacity outside 0..1 would leave the byte's
      // range.
      image.rgba[(static_cast<std::size_t>(py) * kSide + static_cast<std::size_t>(px)) * 4 + 3] =
          static_cast<std::uint8_t>(static_cast<float>(hits * 255 / 4) * opacity);
    }
  }
  return image;
}

// Four arms that stop short of the middle, with a dot of radius 0.05 in the gap.
bool Cross(float x, float y) {
  const bool arms = InBox(x, y, 0.06F, 0.46F, 0.38F, 0.54F) || InBox(x, y, 0.62F, 0.46F, 0.94F, 0.54F) ||
                    InBox(x, y, 0.46F, 0.06F, 0.54F, 0.38F) || InBox(x, y, 0.46F, 0.62F, 0.54F, 0.94F);
  return arms || InCircle(x, y, 0.5F, 0.5F, 0.05F);
}

// y grows downwards, so a smaller top means a longer finger.
bool Hand(float x, float y) {
  const bool palm = InBox(x, y, 0.26F, 0.45F, 0.74F, 0.8F) || InCircle(x, y, 0.5F, 0.78F, 0.24F);
  bool fingers = false;
  const float tops[4] = {0.2F, 0.1F, 0.12F, 0.22F};
  for (int i = 0; i < 4; ++i) {
    const float left = 0.27F + 0.12F * static_cast<float>(i);
    // Each finger is a box with a round cap: the second has its cap's centre at y 0.15 and so
    // reaches up to 0.1. Fingers are 0.1 wide and start 0.12 apart, which leaves a gap of 0.02.
    fingers = fingers || InBox(x, y, left, tops[i] + 0.05F, left + 0.1F, 0.5F) || InCircle(x, y, left + 0.05F, tops[i] + 0.05F, 0.05F);
  }
  // The thumb leans out to the left.
  const float along = (x - 0.3F) * 0.8F + (y - 0.62F) * 0.6F;
  // `along` and `across` are distances on two perpendicular unit axes, (0.8, 0.6) and (-0.6, 0.8),
  // from the thumb's root at (0.3, 0.62).
  const float across = -(x - 0.3F) * 0.6F + (y - 0.62F) * 0.8F;
  const bool thumb = along > -0.22F && along < 0.02F && std::abs(across) < 0.055F;
  return palm || fingers || thumb;
}

struct AddedArt {
  Shape shape;
  float opacity = 1.0F;
};

// Made on first use, so Add works even during another file's static initialisation. The
// transparent comparison lets Draw search with a string_view.
std::map<std::string, AddedArt, std::less<>>& Added() {
  static std::map<std::string, AddedArt, std::less<>> added;
  return added;
}

}  // namespace

void SpriteArt::Add(std::string name, Shape shape, float opacity) {
  // Adding a name again replaces its picture.
  Added().insert_or_assign(std::move(name), AddedArt{std::move(shape), opacity});
}

DecodedImage SpriteArt::Draw(std::string_view name) {
  // Built-in names are tested first, so a picture added under one of them is not drawn.
  if (name == "Crosshair") return Paint(Cross);
  if (name == PlayerController::kPickUpReticleName) return Paint(Hand);
  if (name == kTouchRing) return Paint([](float x, float y) { return InCircle(x, y, 0.5F, 0.5F, 0.49F) && !InCircle(x, y, 0.5F, 0.5F, 0.43F); });
  if (name == kTouchDisc) return Paint([](float x, float y) { return InCircle(x, y, 0.5F, 0.5F, 0.49F); });
  if (const auto added = Added().find(name); added != Added().end()) return Paint(added->second.shape, added->second.opacity);
  return {};
}

}  // namespace platform
