/*
 * Keeps the state common to ad objects and forwards their load and show requests to the installed
 * network. A destroyed object sends no further requests. The network receives a shared pointer, so
 * it can keep the object alive while it answers.
 */
#include "platform/ads/AdObject.h"

#include <utility>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/MobileAds.h"

namespace platform {

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
    case AdFormat::AppOpen: return "app_open";
  }
  // Reached by a value outside the enumeration, such as one cast from an integer.
  return "unknown";
}

const char* AppStateName(AppState state) {
  return state == AppState::Background ? "Background" : "Foreground";
}

AdObject::AdObject(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

void AdObject::RequestLoad() {
  if (IsDestroyed()) return;
  // shared_from_this needs the object to be owned by a shared_ptr already; otherwise it throws
  // std::bad_weak_ptr.
  if (AdNetwork* network = MobileAds::network()) network->Load(shared_from_this());
}

void AdObject::RequestShow() {
  if (IsDestroyed()) return;
  if (AdNetwork* network = MobileAds::network()) network->Show(shared_from_this());
}

void AdObject::MarkDestroyed() {
  destroyed_.store(true);
  loaded_.store(false);
}

}  // namespace platform
