#pragma once
// The gun shop's free-cash panel. Opening it asks for a rewarded video and
// shows the view-ad confirmation; its view-ad button shows the video through
// the ad facade, and the reward adds `reward` cash.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class FreeCash : public platform::Behaviour {
 public:
  int reward = 500;
  platform::Ref<platform::GameObject> popupGetReward;
  platform::Ref<platform::GameObject> popupRewardNotAvailble;
  platform::Ref<platform::GameObject> popupViewAddsConfirmation;
  platform::Ref<platform::Text> cash;

  void OnEnable() override;

  // Button bindings.
  void btnViewAdd();
  void btnClosePopup();

 private:
  void GrantReward();
};

}  // namespace game
