#pragma once
// The main menu's sound switch: stores "Sounds" as "True" or "False" and shows
// the state on its label.

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "progress/StoredKeys.h"

namespace game {

class SoundToggle : public platform::Behaviour {
 public:
  static constexpr std::string_view kKey = StoredKeys::Sounds;

  platform::Ref<platform::Text> label;

  void OnEnable() override;

  // Bound to the button.
  void Toggle();
  static bool SoundsOn();

 private:
  void ShowState();
};

}  // namespace game
