#pragma once
// Ties the medium banner to a panel: while the panel's object is active the
// banner shows at the bottom left; when it goes inactive the banner hides.

#include "ads/Game_adsHandler.h"
#include "platform/core/Behaviour.h"

namespace game {

class MediumBannerHandler : public platform::Behaviour {
 public:
  // The facade found in the loaded scenes when this component is created.
  Game_adsHandler* mediationHandler = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
