#pragma once
// The rate-us prompt of the whole run: one copy survives scene loads, it counts
// the occasions it is asked about and shows after every `displayPopupAfter` of
// them, until the player chooses to rate.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "progress/StoredKeys.h"

namespace game {

class RateUS_Popup : public platform::Behaviour {
 public:
  static inline RateUS_Popup* instance = nullptr;
  static constexpr std::string_view isRated = StoredKeys::Rated;

  int displayPopupAfter = 3;
  platform::Ref<platform::GameObject> popUp;
  int rateUScount = 0;

  void Awake() override;
  void OnDestroy() override;

  // Counts one occasion; shows the prompt when due.
  void CheckRateUS();
  // Button bindings.
  void btnRateClick();
  void btnNoClick();
};

}  // namespace game
