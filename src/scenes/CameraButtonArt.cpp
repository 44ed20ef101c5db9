/*
 * Registers the two camera button pictures, each described by a function over points.
 */
#include "scenes/CameraButtonArt.h"

#include "platform/render/gl/SpriteArt.h"

namespace scenes {
namespace {

bool InBox(float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; }

bool Frame(float x, float y) { return !InBox(x, y, 0.06F, 0.1F, 0.94F, 0.9F) || InBox(x, y, 0.1F, 0.16F, 0.9F, 0.84F); }

}  // namespace

void CameraButtonArt::Add() {
  platform::SpriteArt::Add(kSelected, Frame);
  platform::SpriteArt::Add(kUnselected, [](float, float) { return true; }, 0.55F);
}

}  // namespace scenes
