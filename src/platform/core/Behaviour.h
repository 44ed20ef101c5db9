#pragma once
// A component that can be switched on and off. A disabled behaviour gets no
// Update and no Start; switching it gets OnEnable / OnDisable.

#include "platform/core/Component.h"

namespace platform {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabledFlag(); }
  void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }
};

}  // namespace platform
