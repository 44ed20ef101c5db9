#pragma once
// Starts the app-open ad's cycle and shows it each time the game returns to
// the foreground. Persists across scene loads once started.

#include "platform/ads/AdRequest.h"
#include "platform/core/Behaviour.h"

namespace game {

class AppOpenCalling : public platform::Behaviour {
 public:
  void Start() override;

  // The app-state notifier's handler.
  void OnAppStateChanged(platform::AppState state);
};

}  // namespace game
