#pragma once
// The main menu's sound switch, which governs every sound of the game: with no
// stored "Sounds" value sounds are on; switching off stores "False", switching
// on stores "True". Its label shows the state. (The shop's click keeps its own
// rule and plays only on a stored "True".)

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
