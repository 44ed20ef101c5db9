/*
 * Holds a pressed continue until no full-screen ad is up, polling every frame.
 */
#include "levels/ContinueAfterAd.h"

#include "levels/GamePenals_controler.h"
#include "platform/ads/AdDisplay.h"
#include "platform/ads/MobileAds.h"

namespace game {
namespace {

bool FullScreenAdUp() {
  const auto* display = dynamic_cast<const platform::AdDisplay*>(platform::MobileAds::network());
  return display != nullptr && display->Shown().fullScreen.has_value();
}

}  // namespace

void ContinueAfterAd::Press() {
  if (!hud) return;
  hud->OnCLickWatchVideo();
  waiting_ = true;
  // Checked at once, so a press that brought up no ad continues without waiting a frame.
  Update();
}

void ContinueAfterAd::Update() {
  if (!waiting_ || FullScreenAdUp()) return;
  waiting_ = false;
  if (hud) hud->OnVideoComplete();
}

}  // namespace game
