#include "scenes/IconArt.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gl/SpriteArt.h"

namespace scenes {
namespace {

bool InBox(float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; }

bool InCircle(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; }

bool InRing(float x, float y, float cx, float cy, float inner, float outer) {
  const float d = std::hypot(x - cx, y - cy);
  return d >= inner && d < outer;
}

// Within `width / 2` of the segment from a to b.
bool NearSegment(float x, float y, float ax, float ay, float bx, float by, float width) {
  const float dx = bx - ax;
  const float dy = by - ay;
  const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0F, 1.0F);
  return std::hypot(x - (ax + t * dx), y - (ay + t * dy)) < width * 0.5F;
}

// A five-pointed star, one point up.
bool Star(float x, float y) {
  constexpr float kCentreY = 0.54F;
  constexpr int kCorners = 10;
  float cornersX[kCorners];
  float cornersY[kCorners];
  for (int i = 0; i < kCorners; ++i) {
    const float radius = i % 2 == 0 ? 0.48F : 0.2F;
    const float angle = static_cast<float>(i) * 3.14159265F / 5.0F;
    cornersX[i] = 0.5F + radius * std::sin(angle);
    cornersY[i] = kCentreY - radius * std::cos(angle);
  }
  // Even-odd crossings of a ray to the right.
  bool inside = false;
  for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
    const bool spans = (cornersY[i] > y) != (cornersY[j] > y);
    if (spans && x < (cornersX[j] - cornersX[i]) * (y - cornersY[i]) / (cornersY[j] - cornersY[i]) + cornersX[i]) {
      inside = !inside;
    }
  }
  return inside;
}

// A padlock: a shackle over a body with a keyhole.
bool Lock(float x, float y) {
  const bool shackle = InRing(x, y, 0.5F, 0.42F, 0.13F, 0.22F) && y < 0.5F;
  const bool keyhole = InCircle(x, y, 0.5F, 0.62F, 0.07F) || InBox(x, y, 0.465F, 0.62F, 0.535F, 0.8F);
  return shackle || (InBox(x, y, 0.18F, 0.46F, 0.82F, 0.92F) && !keyhole);
}

// A banknote: a framed note with a round mark in the middle.
bool Cash(float x, float y) {
  if (!InBox(x, y, 0.04F, 0.24F, 0.96F, 0.76F)) return false;
  const bool frameLine = InBox(x, y, 0.1F, 0.3F, 0.9F, 0.7F) && !InBox(x, y, 0.13F, 0.33F, 0.87F, 0.67F);
  return !frameLine && !InRing(x, y, 0.5F, 0.5F, 0.09F, 0.14F);
}

// A drumstick: the meat, the bone, and the bone's knobbed end.
bool Meat(float x, float y) {
  // The meat: an ellipse leaning along the bone.
  const float along = ((x - 0.4F) + (y - 0.4F)) * 0.7071F;
  const float across = ((x - 0.4F) - (y - 0.4F)) * 0.7071F;
  const bool meat = (along * along) / (0.34F * 0.34F) + (across * across) / (0.25F * 0.25F) < 1.0F;
  const bool bone = NearSegment(x, y, 0.55F, 0.55F, 0.8F, 0.8F, 0.12F);
  const bool knob = InCircle(x, y, 0.78F, 0.9F, 0.075F) || InCircle(x, y, 0.9F, 0.78F, 0.075F);
  return meat || bone || knob;
}

// A jaw trap seen from above: two toothed jaws with the spring bar across them, and its chain.
bool Trap(float x, float y) {
  constexpr float kCx = 0.5F;
  constexpr float kCy = 0.46F;
  const float distance = std::hypot(x - kCx, y - kCy);
  const float angle = std::atan2(y - kCy, x - kCx);
  // Seven teeth a jaw, each a triangle pointing in.
  const float phase = std::abs(std::fmod(angle * 14.0F / 6.2831853F + 100.0F, 1.0F) - 0.5F) * 2.0F;
  const bool tooth = distance < 0.27F && distance > 0.27F - 0.1F * (1.0F - phase);
  const bool jaw = (distance >= 0.27F && distance < 0.34F) || tooth;
  const bool closedLine = std::abs(y - kCy) < 0.035F;
  const bool spring = InBox(x, y, 0.04F, kCy - 0.03F, 0.96F, kCy + 0.03F) && std::abs(x - kCx) > 0.3F;
  const bool chain = InRing(x, y, 0.5F, 0.89F, 0.035F, 0.07F) || InBox(x, y, 0.47F, 0.79F, 0.53F, 0.83F);
  return (jaw && !closedLine) || spring || chain;
}

// A camera: the body with a viewfinder bump, a lens ring cut into it and the glass inside.
bool Camera(float x, float y) {
  const bool body = InBox(x, y, 0.08F, 0.3F, 0.92F, 0.82F) || InBox(x, y, 0.3F, 0.2F, 0.56F, 0.31F);
  const bool lensGap = InRing(x, y, 0.5F, 0.56F, 0.11F, 0.18F);
  const bool flash = InBox(x, y, 0.74F, 0.36F, 0.86F, 0.44F);
  return body && !lensGap && !flash;
}

}  // namespace

void IconArt::Add() {
  platform::SpriteArt::Add(kStar, Star);
  platform::SpriteArt::Add(kLock, Lock);
  platform::SpriteArt::Add(kCash, Cash);
  platform::SpriteArt::Add(kCamera, Camera);
  platform::SpriteArt::Add(kMeat, Meat);
  platform::SpriteArt::Add(kTrap, Trap);
}

}  // namespace scenes
