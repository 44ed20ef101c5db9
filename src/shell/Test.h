#pragma once
// A diagnostic: warns "hello", then lists the blend shapes of the skinned
// meshes below its object as a second warning.

#include "platform/core/Behaviour.h"

namespace game {

class Test : public platform::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
