#pragma once
// The update prompt: shown when the version published remotely differs from the
// running one. It survives scene loads until the player cancels it, which a
// required update does not allow.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class UpDateGame : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> upgradePopUp;
  bool restrictUpdate = false;

  void Start() override;

  // Button bindings.
  void btnUpdate();
  void btnCancel();

  // The stored version is set, not empty, and differs from the running one.
  static bool IsUpdateRequired();
};

}  // namespace game
