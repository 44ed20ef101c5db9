#pragma once
// A screen's analytics marker. No analytics service is connected, so its
// start does nothing.

#include "platform/core/Behaviour.h"

namespace game {

class GAScreenLog : public platform::Behaviour {
 public:
  void Start() override {}
};

}  // namespace game
