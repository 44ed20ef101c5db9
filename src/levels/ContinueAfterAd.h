#pragma once
// The loss dialog's continue: it asks for the interstitial, and the level goes
// on only once no full-screen ad covers the screen, so the level stays frozen
// under the ad instead of running where the player cannot see it.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class GamePenals_controler;

class ContinueAfterAd : public platform::Behaviour {
 public:
  platform::Ref<GamePenals_controler> hud;

  // Bound to the continue button.
  void Press();

  void Update() override;

 private:
  bool waiting_ = false;
};

}  // namespace game
