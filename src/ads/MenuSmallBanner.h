#pragma once
// Shows the small banner at the top when the menu scene starts.

#include "platform/core/Behaviour.h"

namespace game {

class MenuSmallBanner : public platform::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
