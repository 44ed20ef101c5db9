/*
 * Requests the first app-open ad at start, then listens for app-state changes so that a return to
 * the foreground tries to show the ad the manager holds.
 */
#include "ads/AppOpenCalling.h"

#include <string>

#include "ads/AppOpenAdManager.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace game {

void AppOpenCalling::Start() {
  platform::Object::DontDestroyOnLoad(&gameObject());
  AppOpenAdManager::Instance().LoadAd();
  // The notifier outlives this component; the token keeps a late call away.
  platform::MobileAds::AppStateChanged().Add([this, alive = LifeToken()](platform::AppState state) {
    if (!alive.expired()) OnAppStateChanged(state);
  });
}

void AppOpenCalling::OnAppStateChanged(platform::AppState state) {
  platform::Debug::Log(std::string("App State is ") + platform::AppStateName(state));
  // Other states are only logged; without a fresh ad the call simply returns.
  if (state == platform::AppState::Foreground) AppOpenAdManager::Instance().ShowAdIfAvailable();
}

}  // namespace game
