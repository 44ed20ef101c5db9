#pragma once
// Counts one rate-us occasion when its scene starts: the menu carries it, so
// every return to the menu is one check of the run's rate prompt.

#include "platform/core/Behaviour.h"

namespace game {

class RateUsOccasion : public platform::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
